// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// A real X display for the window control's tests: a connection of the
// test's own, plain Xlib windows made on it that say which process and
// class they belong to, and the events that reach them.

#include <gtest/gtest.h>  // before Xlib, whose macros (None, Bool) it would trip over

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace zax::test {

/// A connection of the test's own, and windows made on it.
class Desktop {
 public:
  Desktop() : display_(XOpenDisplay(nullptr)) {}
  ~Desktop() {
    if (display_) XCloseDisplay(display_);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  Display* display() const { return display_; }

  bool hasWindowManager() const {
    return property(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK") != 0;
  }

  /// A mapped window titled `title` that says it belongs to the process
  /// `pid` (ours unless told; 0: it does not say) and, when given, carries
  /// the class `windowClass` in WM_CLASS; it takes key presses and asks to
  /// be told of a close request.
  Window openWindow(const std::string& title, long pid = ::getpid(),
                    const std::string& windowClass = {}) {
    const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, 200,
                                              100, 0, 0, 0xFFFFFF);
    XStoreName(display_, window, title.c_str());
    if (pid != 0) {
      XChangeProperty(display_, window, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&pid), 1);
    }
    if (!windowClass.empty()) {
      std::string name = "look";
      XClassHint hint{name.data(), const_cast<char*>(windowClass.c_str())};
      XSetClassHint(display_, window, &hint);
    }
    Atom deleteWindow = atom("WM_DELETE_WINDOW");
    XSetWMProtocols(display_, window, &deleteWindow, 1);
    XSelectInput(display_, window, KeyPressMask | StructureNotifyMask | ExposureMask);
    XMapWindow(display_, window);
    waitFor([&](const XEvent& event) {
      return event.type == MapNotify && event.xmap.window == window;
    });
    // The window manager makes a new window active as it maps it, and says
    // so only later: a window activated before it has would lose the front
    // to this one midway.
    if (hasWindowManager() && !becomesActive(window)) {
      ADD_FAILURE() << "the window manager did not make the new window " << title << " active";
    }
    return window;
  }

  /// Whether the window manager calls `window` active within ten seconds.
  bool becomesActive(Window window) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (activeWindow() != window) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  /// Waits for an event that `wanted` accepts, up to `limit`: by default
  /// long enough for the busiest machine, since an event that comes at all
  /// comes well within it; a shorter watch where an event must not come.
  bool waitFor(const std::function<bool(const XEvent&)>& wanted,
               std::chrono::milliseconds limit = kEventWait) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (wanted(event)) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  bool keyArrives(Window window, KeySym key, unsigned int modifier = 0) {
    return waitFor(keyPress(window, key, modifier));
  }

  /// Whether no such key comes within a short watch.
  bool keyStaysAway(Window window, KeySym key) {
    return !waitFor(keyPress(window, key, 0), kQuietWatch);
  }

  /// The window the window manager calls active; without one, the window
  /// that has the keyboard.
  Window activeWindow() const {
    if (hasWindowManager()) return property(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
    Window focused = None;
    int revert = 0;
    XGetInputFocus(display_, &focused, &revert);
    return focused;
  }

  Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

  /// Brings `window` to the front as a click on it would: the window
  /// manager is asked to activate it; without one, it gets the keyboard.
  void bringToFront(Window window) {
    if (hasWindowManager()) {
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = window;
      event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
      event.xclient.format = 32;
      event.xclient.data.l[0] = 2;
      event.xclient.data.l[1] = CurrentTime;
      XSendEvent(display_, DefaultRootWindow(display_), False,
                 SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
      XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    }
    XSync(display_, False);
  }

 private:
  unsigned long property(Window window, const char* name) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    XSync(display_, False);
    if (XGetWindowProperty(display_, window, atom(name), 0, 1, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && count > 0 && format == 32) {
      value = reinterpret_cast<unsigned long*>(data)[0];
    }
    if (data) XFree(data);
    return value;
  }

  static constexpr std::chrono::milliseconds kEventWait = std::chrono::seconds(20);
  static constexpr std::chrono::milliseconds kQuietWatch = std::chrono::seconds(2);

  static std::function<bool(const XEvent&)> keyPress(Window window, KeySym key,
                                                     unsigned int modifier) {
    return [=](const XEvent& event) {
      return event.type == KeyPress && event.xkey.window == window &&
             XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0) == key &&
             (event.xkey.state & modifier) == modifier;
    };
  }

  Display* display_;
};

}  // namespace zax::test
