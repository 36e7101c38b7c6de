#pragma once
// Window control on an X11 display through libxdo. Before anything else it
// installs an X error handler: a window that vanishes while it is being
// looked at (or a display without a window manager) makes the X server
// report an error, and Xlib's own handler would end the program for it.
// The handler that was there before comes back when the last window
// control is gone.

#include <string>
#include <vector>

#include "platform/WindowControl.h"

struct xdo;

namespace zax {

class XdoWindowControl final : public WindowControl {
 public:
  /// Opens $DISPLAY; without one every request fails.
  XdoWindowControl();
  ~XdoWindowControl() override;
  XdoWindowControl(const XdoWindowControl&) = delete;
  XdoWindowControl& operator=(const XdoWindowControl&) = delete;

  std::optional<WindowId> activateTitle(std::string_view title) override;
  std::optional<WindowId> activateOwnedTitle(std::string_view title,
                                             const WindowOwner& owner) override;
  std::optional<WindowId> activateTask(TaskId task) override;
  bool taskRunning(TaskId task) override;
  bool sendKeys(WindowId target, std::string_view keys) override;

  /// Brings the X window `window` to the front and waits (briefly) until the
  /// window manager reports it active; without a window manager, raises it
  /// and gives it the keyboard. False for a window that is gone.
  bool activateWindow(unsigned long window);

 private:
  bool focusWindow(unsigned long window);
  // The windows of the process `task` (0: of any), only the visible ones
  // when asked.
  std::vector<unsigned long> windowsOf(int task, bool onlyVisible);
  // The windows whose whole title is `title`, shown or minimised.
  std::vector<unsigned long> windowsTitled(std::string_view title);
  bool ownedBy(unsigned long window, const WindowOwner& owner);
  bool windowManagerActivates();
  unsigned long frontWindow();
  bool sameProgram(unsigned long window, unsigned long target);

  xdo* xdo_ = nullptr;
};

}  // namespace zax
