#pragma once
// Other programs' windows: bringing one to the front and typing into the
// window in front, as the exit sequence and the setup's polling do.

#include <string_view>

namespace zax {

/// A started program, as the program launcher reports it (its process id).
using TaskId = int;

class WindowControl {
 public:
  virtual ~WindowControl() = default;

  /// Brings to the front the visible window titled `title`, without regard
  /// to case; without such a window, one whose title begins with it. False
  /// when there is none or it could not be brought to the front.
  virtual bool activateTitle(std::string_view title) = 0;

  /// Brings to the front a visible window of the program `task`. False when
  /// the program has ended, shows no window, or it could not be brought to
  /// the front.
  virtual bool activateTask(TaskId task) = 0;

  /// Whether the program `task` still runs.
  virtual bool taskRunning(TaskId task) = 0;

  /// Types `keys` (written as SendKeys.h describes) into the window in
  /// front, returning once the display has delivered every keystroke. False
  /// for keys that are not well formed or when there is no display.
  virtual bool sendKeys(std::string_view keys) = 0;
};

/// Window control where there are no windows (the console): every
/// request fails, and a task runs while its process lives.
class NoWindowControl final : public WindowControl {
 public:
  bool activateTitle(std::string_view) override { return false; }
  bool activateTask(TaskId) override { return false; }
  bool taskRunning(TaskId task) override;
  bool sendKeys(std::string_view) override { return false; }
};

class ChildRecords;

/// Whether the process `task` lives and has not ended (a zombie has). A
/// child of ours whose end was written down has ended, whatever process
/// has its id now.
bool processRunning(TaskId task);

/// processRunning with `children` as the record of our children.
bool processRunning(TaskId task, const ChildRecords& children);

}  // namespace zax
