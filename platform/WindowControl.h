#pragma once
// Other programs' windows: bringing one to the front and typing into the
// window in front, as the exit sequence and the setup's polling do.

#include <optional>
#include <string_view>

namespace zax {

/// A started program, as the program launcher reports it (its process id).
using TaskId = int;

/// A top-level window on the display.
using WindowId = unsigned long;

/// Whose windows a request may touch: those of the process `process` (the
/// process their _NET_WM_PID names), and those whose WM_CLASS has the class
/// `windowClass`, whoever started them.
struct WindowOwner {
  TaskId process = 0;            ///< 0: no process of the program is known
  std::string_view windowClass;  ///< "": no class names the program
};

class WindowControl {
 public:
  virtual ~WindowControl() = default;

  /// Brings to the front the visible (or minimised) window whose whole
  /// title is `title`, without regard to case (a title that merely holds it
  /// is another program's). The window; nothing when there is none or it
  /// could not be brought to the front.
  virtual std::optional<WindowId> activateTitle(std::string_view title) = 0;

  /// activateTitle() among the windows of `owner` alone: a window of that
  /// title that another program shows is left alone.
  virtual std::optional<WindowId> activateOwnedTitle(std::string_view title,
                                                     const WindowOwner& owner) = 0;

  /// Brings to the front a visible window of the program `task`. The
  /// window; nothing when the program has ended, shows no window, or it
  /// could not be brought to the front.
  virtual std::optional<WindowId> activateTask(TaskId task) = 0;

  /// Whether the program `task` still runs.
  virtual bool taskRunning(TaskId task) = 0;

  /// Types `keys` (written as SendKeys.h describes) into the window in
  /// front, keystroke by keystroke, while that window is `target` or
  /// another window of the program that shows `target` (a dialog it opened
  /// in front of it); returns once the display has delivered them. Stops,
  /// false, as soon as another program's window is in front (the user may
  /// have turned to it), and for keys that are not well formed or when
  /// there is no display.
  virtual bool sendKeys(WindowId target, std::string_view keys) = 0;
};

/// Window control where there are no windows (the console): every
/// request fails, and a task runs while its process lives.
class NoWindowControl final : public WindowControl {
 public:
  std::optional<WindowId> activateTitle(std::string_view) override { return std::nullopt; }
  std::optional<WindowId> activateOwnedTitle(std::string_view, const WindowOwner&) override {
    return std::nullopt;
  }
  std::optional<WindowId> activateTask(TaskId) override { return std::nullopt; }
  bool taskRunning(TaskId task) override;
  bool sendKeys(WindowId, std::string_view) override { return false; }
};

class ChildRecords;

/// Whether the process `task` lives and has not ended (a zombie has). A
/// child of ours whose end was written down has ended, whatever process
/// has its id now.
bool processRunning(TaskId task);

/// processRunning with `children` as the record of our children.
bool processRunning(TaskId task, const ChildRecords& children);

}  // namespace zax
