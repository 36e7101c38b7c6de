// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// Windows told apart by the program that shows them, on a real X display,
// with plain Xlib windows that say which process and class they belong to.
// Run under tests/x11/with-desktop.sh, with and without a window manager.

#include <gtest/gtest.h>  // before Xlib, whose macros (None, Bool) it would trip over

#include "platform/XdoWindowControl.h"
#include "support/X11Desktop.h"

namespace zax {
namespace {

using test::Desktop;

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
