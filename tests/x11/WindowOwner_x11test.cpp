// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// Windows told apart by the program that shows them, on a real X display,
// with plain Xlib windows that say which process and class they belong to.
// Run under tests/x11/with-desktop.sh, with and without a window manager.

#include <gtest/gtest.h>  // before Xlib, whose macros (None, Bool) it would trip over

#include "platform/XdoWindowControl.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <string>
#include <thread>

namespace zax {
namespace {

using namespace std::chrono_literals;

// A connection of the test's own, and windows made on it.
class Desktop {
 public:
  Desktop() : display_(XOpenDisplay(nullptr)) {}
  ~Desktop() {
    if (display_) XCloseDisplay(display_);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  Display* display() const { return display_; }

  /// A mapped window titled `title` that says it belongs to the process
  /// `pid` and carries the class `windowClass` in WM_CLASS.
  Window openWindow(const std::string& title, long pid, const std::string& windowClass) {
    const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, 200,
                                              100, 0, 0, 0xFFFFFF);
    XStoreName(display_, window, title.c_str());
    XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    std::string name = "look";
    XClassHint hint{name.data(), const_cast<char*>(windowClass.c_str())};
    XSetClassHint(display_, window, &hint);
    XSelectInput(display_, window, StructureNotifyMask);
    XMapWindow(display_, window);
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    XEvent event;
    while (std::chrono::steady_clock::now() < deadline) {
      if (XCheckTypedWindowEvent(display_, window, MapNotify, &event)) break;
      std::this_thread::sleep_for(5ms);
    }
    return window;
  }

 private:
  Display* display_;
};

// Only a window that is the owner's (its process, or its class) is brought
// forward; a window of another program with the very same title is passed
// over, even when it comes first.
TEST(WindowOwner, OnlyTheOwnersWindowOfThatTitleIsBroughtForward) {
  Desktop desktop;
  ASSERT_NE(desktop.display(), nullptr) << "no X display";
  XdoWindowControl control;
  constexpr long kOutside = 333333;  // an outside speech program we started
  // The look-alikes come first, where a search by title alone finds them.
  desktop.openWindow("Clip&Talk 2.0", 444444, "Xmessage");
  desktop.openWindow("FREEWARE VERSION", 111111, "Tk");
  desktop.openWindow("Clip&Talk 2.0", 0, "Tk");  // says no process, as an owner may not know it
  const Window byClass = desktop.openWindow("FREEWARE VERSION", 222222, "Clip&Talk");
  const Window byProcess = desktop.openWindow("Clip&Talk 2.0", kOutside, "Outside");
  struct Row {
    const char* name;
    const char* title;
    WindowOwner owner;
    std::optional<WindowId> window;
  };
  const Row rows[] = {
      {"its class", "FREEWARE VERSION", {0, "Clip&Talk"}, byClass},
      {"its process", "Clip&Talk 2.0", {kOutside, "Clip&Talk"}, byProcess},
      {"case does not count", "clip&talk 2.0", {kOutside, ""}, byProcess},
      {"no window of that title is the process's", "FREEWARE VERSION", {kOutside, ""}, {}},
      {"no window of that title has the class", "Clip&Talk 2.0", {0, "Clip&Talk"}, {}},
      {"the title whole", "Clip&Talk", {kOutside, "Clip&Talk"}, {}},
      {"no owner at all", "FREEWARE VERSION", {0, ""}, {}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(control.activateOwnedTitle(row.title, row.owner), row.window) << row.name;
  }
}

}  // namespace
}  // namespace zax

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
