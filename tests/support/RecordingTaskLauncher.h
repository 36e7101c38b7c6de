#pragma once
// A program launcher that starts nothing: it writes down each start and
// answers with the task ids (or failures) and the ends a test gives it.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/TaskLauncher.h"

namespace zax::test {

class RecordingTaskLauncher final : public TaskLauncher {
 public:
  struct Start {
    std::vector<std::string> commandLine;
    std::filesystem::path workingFolder;
    ShowStyle style = ShowStyle::normal;
  };

  std::optional<TaskId> startTask(const std::vector<std::string>& commandLine,
                                  const std::filesystem::path& workingFolder,
                                  ShowStyle style) override {
    starts.push_back({commandLine, workingFolder, style});
    if (answers.empty()) return nextTask++;
    const std::optional<TaskId> answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::optional<TaskEnd> taskEnded(TaskId task) override {
    const auto found = ends.find(task);
    if (found == ends.end()) return std::nullopt;
    return found->second;
  }

  std::vector<Start> starts;
  /// The answers to the next starts (nothing: it could not start); once
  /// they are used up, each start gets a task id of its own.
  std::deque<std::optional<TaskId>> answers;
  TaskId nextTask = 100;
  /// The tasks that have ended, and how; the others still run.
  std::map<TaskId, TaskEnd> ends;
};

}  // namespace zax::test
