#pragma once
// Starting another program with a window style and keeping its task id, so
// that its window can be brought to the front later and its end noticed,
// with its exit status and the last of its error output (the first-run
// setup starts the unpacker and the installer this way).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/WindowStyle.h"
#include "platform/ChildExits.h"
#include "platform/Shell.h"
#include "platform/WindowControl.h"

namespace zax {

/// How a started task ended: its exit status or signal, and the last of
/// what it wrote on its standard error.
using TaskEnd = ProcessEnd;

class TaskLauncher {
 public:
  virtual ~TaskLauncher() = default;

  /// Starts `commandLine` (the program first, then its arguments) in
  /// `workingFolder`, asking it to show its window as `style`. Its task id;
  /// nothing when it could not be started at all.
  virtual std::optional<TaskId> startTask(const std::vector<std::string>& commandLine,
                                          const std::filesystem::path& workingFolder,
                                          ShowStyle style) = 0;

  /// How `task`, started here, ended; nothing while it runs or for a task
  /// that is not one of ours.
  virtual std::optional<TaskEnd> taskEnded(TaskId task) = 0;
};

/// Starts programs as processes of their own (posix_spawn); the task id is
/// the process id. A program named without a "/" is looked up on PATH. Its
/// error output still reaches ours, and its last kKeptErrorBytes are kept
/// with its end.
class ProcessTaskLauncher final : public TaskLauncher {
 public:
  std::optional<TaskId> startTask(const std::vector<std::string>& commandLine,
                                  const std::filesystem::path& workingFolder,
                                  ShowStyle style) override;
  std::optional<TaskEnd> taskEnded(TaskId task) override;
};

}  // namespace zax
