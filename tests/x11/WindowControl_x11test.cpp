// Window control on a real X display, with plain Xlib windows of our own.
// Run under tests/x11/with-desktop.sh, with and without a window manager.

#include <gtest/gtest.h>  // before Xlib, whose macros (None, Bool) it would trip over

#include "platform/XdoWindowControl.h"
#include "support/X11Desktop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace zax {
namespace {

using test::Desktop;
using namespace std::chrono_literals;

class WindowControlTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(desktop.display(), nullptr) << "no X display"; }
  Desktop desktop;
  XdoWindowControl control;
};

TEST_F(WindowControlTest, OnlyAWholeTitleIsFound) {
  for (const char* other : {"Clip&Talk 2.0 - my notes.txt", "My Clip&Talk 2.0"}) {
    desktop.openWindow(other);
  }
  EXPECT_FALSE(control.activateTitle("Clip&Talk 2.0")) << "a title that only holds it";
  const Window exact = desktop.openWindow("Clip&Talk 2.0");
  const Window menu = desktop.openWindow("Omni ZAX");
  EXPECT_EQ(control.activateTitle("CLIP&TALK 2.0"), exact) << "case does not count";
  EXPECT_EQ(desktop.activeWindow(), exact);
  EXPECT_EQ(control.activateTitle("omni zax"), menu);
  EXPECT_EQ(desktop.activeWindow(), menu);
  EXPECT_FALSE(control.activateTitle("FREEWARE VERSION"));
}

// Omni ZAX starts its speech program minimised: Exit brings it back by
// its title to type into it, as a click on its task bar button would.
TEST_F(WindowControlTest, AMinimisedWindowIsBroughtBackByItsTitle) {
  if (!desktop.hasWindowManager()) GTEST_SKIP() << "without a window manager nothing minimises";
  const Window speaker = desktop.openWindow("Clip&Talk 2.0");
  desktop.openWindow("Omni ZAX");
  XIconifyWindow(desktop.display(), speaker, DefaultScreen(desktop.display()));
  XSync(desktop.display(), False);
  ASSERT_TRUE(desktop.waitFor([&](const XEvent& event) {
    return event.type == UnmapNotify && event.xunmap.window == speaker;
  })) << "the window manager did not minimise it";
  EXPECT_EQ(control.activateOwnedTitle("Clip&Talk 2.0", WindowOwner{::getpid(), ""}), speaker);
  EXPECT_EQ(desktop.activeWindow(), speaker);
}

// A title is the one a window manager shows: the UTF-8 _NET_WM_NAME where
// a window has one (as Qt's have), not its WM_NAME beside it.
TEST_F(WindowControlTest, ATitleIsTheOneTheWindowManagerShows) {
  const Window window = desktop.openWindow("Old title");
  const std::string title = "Clip&Talk 2.0";
  XChangeProperty(desktop.display(), window, desktop.atom("_NET_WM_NAME"),
                  desktop.atom("UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()),
                  static_cast<int>(title.size()));
  XSync(desktop.display(), False);
  EXPECT_EQ(control.activateTitle(title), window);
  EXPECT_FALSE(control.activateTitle("Old title"));
}

TEST_F(WindowControlTest, ATaskIsBroughtToTheFrontUntilItHasEnded) {
  const Window ours = desktop.openWindow("Our task");
  XSetInputFocus(desktop.display(), PointerRoot, RevertToPointerRoot, CurrentTime);
  XSync(desktop.display(), False);
  EXPECT_EQ(control.activateTask(::getpid()), ours);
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
  ASSERT_EQ(control.activateTitle("Omni ZAX keys"), window);
  ASSERT_TRUE(control.sendKeys(window, "~"));
  EXPECT_TRUE(desktop.keyArrives(window, XK_Return));
  ASSERT_TRUE(control.sendKeys(window, "{END}"));
  EXPECT_TRUE(desktop.keyArrives(window, XK_End));
  ASSERT_TRUE(control.sendKeys(window, "%({F4})"));
  if (desktop.hasWindowManager()) {
    // The window manager takes Alt+F4 and asks the window to close.
    EXPECT_TRUE(desktop.waitFor([&](const XEvent& event) {
      return event.type == ClientMessage && event.xclient.window == window &&
             static_cast<Atom>(event.xclient.data.l[0]) == desktop.atom("WM_DELETE_WINDOW");
    }));
  } else {
    EXPECT_TRUE(desktop.keyArrives(window, XK_F4, Mod1Mask));
  }
  EXPECT_FALSE(control.sendKeys(window, "{NOSUCHKEY}"));
}

// Keys meant for one program never reach another program's window that has
// come in front meanwhile; a dialog of the same program gets them.
TEST_F(WindowControlTest, KeysAreTypedOnlyIntoTheTargetsProgram) {
  const Window speaker = desktop.openWindow("Clip&Talk 2.0");
  ASSERT_EQ(control.activateTitle("Clip&Talk 2.0"), speaker);
  const Window editor = desktop.openWindow("Clip&Talk 2.0 - my notes.txt", ::getpid() + 100000);
  ASSERT_TRUE(control.activateWindow(editor));
  EXPECT_FALSE(control.sendKeys(speaker, "~"));
  EXPECT_FALSE(control.sendKeys(speaker, "%({F4})"));
  EXPECT_TRUE(desktop.keyStaysAway(editor, XK_Return)) << "Enter reached the editor";

  const Window reminder = desktop.openWindow("FREEWARE VERSION");
  ASSERT_TRUE(control.activateWindow(reminder));
  EXPECT_TRUE(control.sendKeys(speaker, "~"));
  EXPECT_TRUE(desktop.keyArrives(reminder, XK_Return));

  // Two windows that do not say whose they are are not taken for one program.
  const Window unnamedTarget = desktop.openWindow("Says no process", 0);
  const Window unnamedOther = desktop.openWindow("Says no process either", 0);
  ASSERT_TRUE(control.activateWindow(unnamedOther));
  EXPECT_FALSE(control.sendKeys(unnamedTarget, "~"));
  EXPECT_TRUE(desktop.keyStaysAway(unnamedOther, XK_Return)) << "Enter reached the other window";
}

// The window in front is asked again before each key: another program that
// comes in front after the first key (a click into it, or a dialog that the
// key closed) gets none of the rest.
TEST_F(WindowControlTest, KeysStopWhenAnotherProgramComesInFrontMidway) {
  const Window speaker = desktop.openWindow("Clip&Talk 2.0");
  ASSERT_EQ(control.activateTitle("Clip&Talk 2.0"), speaker);
  const Window editor = desktop.openWindow("my notes.txt - Editor", ::getpid() + 100000);
  ASSERT_TRUE(control.activateWindow(speaker));

  // On a connection of its own, the user clicks the editor once the first
  // key has reached the speech program.
  std::promise<void> watching;
  bool sawFirstKey = false;
  std::thread user([&] {
    Desktop own;
    XSelectInput(own.display(), speaker, KeyPressMask);
    XSync(own.display(), False);
    watching.set_value();
    sawFirstKey = own.keyArrives(speaker, XK_x);
    if (sawFirstKey) own.bringToFront(editor);
  });
  watching.get_future().wait();
  // Long enough to outlast the click on the busiest machine: 1000 keys,
  // 12 ms apart, though the click follows the first key in a few.
  const bool allSent = control.sendKeys(speaker, std::string(1000, 'x'));
  user.join();
  EXPECT_TRUE(sawFirstKey);
  EXPECT_FALSE(allSent) << "the keys went on after the editor came in front";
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

// Windows open and close on a desktop all the time: one that closes while
// the windows are being looked through is passed over, and the search goes
// on (a window gone between the listing of its parent's children and the
// listing of its own used to make libxdo's search free memory twice).
TEST_F(WindowControlTest, WindowsClosingDuringASearchArePassedOver) {
  std::atomic<bool> searching{true};
  std::thread others([&] {
    Desktop own;
    std::deque<Window> open;
    while (searching) {
      const Window parent = XCreateSimpleWindow(own.display(), DefaultRootWindow(own.display()), 0,
                                                0, 50, 50, 0, 0, 0);
      for (int child = 0; child < 3; ++child) {
        XMapWindow(own.display(),
                   XCreateSimpleWindow(own.display(), parent, child, child, 5, 5, 0, 0, 0));
      }
      XMapWindow(own.display(), parent);
      open.push_back(parent);
      if (open.size() > 8) {
        XDestroyWindow(own.display(), open.front());
        open.pop_front();
      }
      XSync(own.display(), False);
    }
  });
  for (int search = 0; search < 300; ++search) {
    EXPECT_FALSE(control.activateTitle("No window is titled so"));
  }
  searching = false;
  others.join();
}

// Xlib has one error handler for the whole process: the one that was there
// before comes back when the last window control has gone.
int probeHandler(Display*, XErrorEvent*) { return 0; }

TEST(WindowControlErrorHandler, TheHandlerBeforeComesBackWithTheLastWindowControl) {
  const XErrorHandler before = XSetErrorHandler(probeHandler);
  {
    XdoWindowControl first;
    { XdoWindowControl second; }
    const XErrorHandler current = XSetErrorHandler(nullptr);
    XSetErrorHandler(current);
    EXPECT_NE(current, probeHandler) << "gone while a window control still needs it";
  }
  EXPECT_EQ(XSetErrorHandler(before), probeHandler);
}

}  // namespace
}  // namespace zax

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
