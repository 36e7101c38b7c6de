#include "platform/TaskLauncher.h"

#include <iostream>

#include "platform/DetachedProcess.h"

namespace zax {

std::optional<TaskId> ProcessTaskLauncher::startTask(const std::vector<std::string>& commandLine,
                                                     const std::filesystem::path& workingFolder,
                                                     ShowStyle style) {
  const SpawnedProcess started = spawnDetached(commandLine, workingFolder.string(),
                                               {windowStyleEntry(style)}, ErrorOutput::kept);
  if (started.pid <= 0) {
    std::cerr << "omnizax: cannot start "
              << (commandLine.empty() ? std::string("nothing") : commandLine.front()) << ": "
              << started.error << '\n';
    return std::nullopt;
  }
  return started.pid;
}

std::optional<TaskEnd> ProcessTaskLauncher::taskEnded(TaskId task) {
  return ourChildren().end(task);
}

}  // namespace zax
