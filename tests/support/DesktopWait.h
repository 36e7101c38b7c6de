#pragma once
// Waiting on a real X desktop: with the Qt event loop running (so a test
// that owns the clipboard can hand it over), and for a window to show.

#include <X11/Xlib.h>

#include <QCoreApplication>
#include <chrono>
#include <string>
#include <thread>

namespace zax::test {

/// Runs the event loop until `done()` holds or `limit` has passed; whether it held.
template <typename Condition>
bool waitWithEvents(Condition done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

/// Whether a window titled `title` is mapped anywhere below `under`.
inline bool windowShown(Display* display, Window under, const std::string& title) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, under, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && XFetchName(display, children[i], &name) && name) {
      found = title == name;
    }
    if (name) XFree(name);
    found = found || windowShown(display, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace zax::test
