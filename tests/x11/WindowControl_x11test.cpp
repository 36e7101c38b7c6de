// Window control on a real X display, with plain Xlib windows of our own.
// Run under tests/x11/with-desktop.sh, with and without a window manager.

#include <gtest/gtest.h>  // before Xlib, whose macros (None, Bool) it would trip over

#include "platform/XdoWindowControl.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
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

  bool hasWindowManager() const {
    return property(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK") != 0;
  }

  /// A mapped window titled `title` that says it belongs to our process,
  /// takes key presses and asks to be told of a close request.
  Window openWindow(const std::string& title) {
    const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, 200,
                                              100, 0, 0, 0xFFFFFF);
    XStoreName(display_, window, title.c_str());
    const long pid = ::getpid();
    XChangeProperty(display_, window, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    Atom deleteWindow = atom("WM_DELETE_WINDOW");
    XSetWMProtocols(display_, window, &deleteWindow, 1);
    XSelectInput(display_, window, KeyPressMask | StructureNotifyMask | ExposureMask);
    XMapWindow(display_, window);
    waitFor([&](const XEvent& event) { return event.type == MapNotify && event.xmap.window == window; });
    return window;
  }

  /// Waits up to two seconds for an event that `wanted` accepts.
  bool waitFor(const std::function<bool(const XEvent&)>& wanted) {
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (std::chrono::steady_clock::now() < deadline) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (wanted(event)) return true;
      }
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  bool keyArrives(Window window, KeySym key, unsigned int modifier = 0) {
    return waitFor([&](const XEvent& event) {
      return event.type == KeyPress && event.xkey.window == window &&
             XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0) == key &&
             (event.xkey.state & modifier) == modifier;
    });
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

  Display* display_;
};

class WindowControlTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(desktop.display(), nullptr) << "no X display"; }
  Desktop desktop;
  XdoWindowControl control;
};

TEST_F(WindowControlTest, TitlesAreFoundWholeFirstThenByTheirBeginning) {
  const Window longer = desktop.openWindow("Clip&Talk 2.0 - speaking");
  const Window other = desktop.openWindow("Omni ZAX");
  EXPECT_TRUE(control.activateTitle("CLIP&TALK 2.0"));
  EXPECT_EQ(desktop.activeWindow(), longer);
  EXPECT_TRUE(control.activateTitle("omni zax"));
  EXPECT_EQ(desktop.activeWindow(), other);
  const Window exact = desktop.openWindow("Clip&Talk 2.0");
  EXPECT_TRUE(control.activateTitle("Clip&Talk 2.0"));
  EXPECT_EQ(desktop.activeWindow(), exact);
  EXPECT_FALSE(control.activateTitle("FREEWARE VERSION"));
}

TEST_F(WindowControlTest, ATaskIsBroughtToTheFrontUntilItHasEnded) {
  const Window ours = desktop.openWindow("Our task");
  XSetInputFocus(desktop.display(), PointerRoot, RevertToPointerRoot, CurrentTime);
  XSync(desktop.display(), False);
  EXPECT_TRUE(control.activateTask(::getpid()));
  EXPECT_EQ(desktop.activeWindow(), ours);
  EXPECT_TRUE(control.taskRunning(::getpid()));

  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  EXPECT_FALSE(control.taskRunning(child));
  EXPECT_FALSE(control.activateTask(child));
}

TEST_F(WindowControlTest, KeysGoToTheWindowInFront) {
  const Window window = desktop.openWindow("Omni ZAX keys");
  ASSERT_TRUE(control.activateTitle("Omni ZAX keys"));
  ASSERT_TRUE(control.sendKeys("~"));
  EXPECT_TRUE(desktop.keyArrives(window, XK_Return));
  ASSERT_TRUE(control.sendKeys("{END}"));
  EXPECT_TRUE(desktop.keyArrives(window, XK_End));
  ASSERT_TRUE(control.sendKeys("%({F4})"));
  if (desktop.hasWindowManager()) {
    // The window manager takes Alt+F4 and asks the window to close.
    EXPECT_TRUE(desktop.waitFor([&](const XEvent& event) {
      return event.type == ClientMessage && event.xclient.window == window &&
             static_cast<Atom>(event.xclient.data.l[0]) == desktop.atom("WM_DELETE_WINDOW");
    }));
  } else {
    EXPECT_TRUE(desktop.keyArrives(window, XK_F4, Mod1Mask));
  }
  EXPECT_FALSE(control.sendKeys("{NOSUCHKEY}"));
}

// Windows that are gone make the X server report errors; they are failures
// of the request, and must not end the program.
TEST_F(WindowControlTest, FailuresAreReportedAndSurvived) {
  const Window gone = desktop.openWindow("Soon gone");
  XDestroyWindow(desktop.display(), gone);
  XSync(desktop.display(), False);
  EXPECT_FALSE(control.activateWindow(gone));
  EXPECT_FALSE(control.activateWindow(0x7FFFFFF));
  EXPECT_FALSE(control.activateTitle("Soon gone"));
  EXPECT_TRUE(control.taskRunning(::getpid()));
}

}  // namespace
}  // namespace zax

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
