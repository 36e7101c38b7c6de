#pragma once
// Window control on an X11 display through libxdo. Before anything else it
// installs an X error handler: a window that vanishes while it is being
// looked at (or a display without a window manager) makes the X server
// report an error, and Xlib's own handler would end the program for it.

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

  bool activateTitle(std::string_view title) override;
  bool activateTask(TaskId task) override;
  bool taskRunning(TaskId task) override;
  bool sendKeys(std::string_view keys) override;

  /// Brings the X window `window` to the front and waits (briefly) until the
  /// window manager reports it active; without a window manager, raises it
  /// and gives it the keyboard. False for a window that is gone.
  bool activateWindow(unsigned long window);

 private:
  bool focusWindow(unsigned long window);
  std::vector<unsigned long> visibleWindows(int task);
  bool windowManagerActivates();

  xdo* xdo_ = nullptr;
};

}  // namespace zax
