#pragma once
// Window control that writes down what it was asked, and answers as a test
// tells it to.

#include <set>
#include <string>
#include <vector>

#include "platform/WindowControl.h"

namespace zax::test {

class RecordingWindowControl final : public WindowControl {
 public:
  bool activateTitle(std::string_view title) override {
    calls.push_back("activate title " + std::string(title));
    return activeTitles.count(std::string(title)) > 0;
  }
  bool activateTask(TaskId task) override {
    calls.push_back("activate task " + std::to_string(task));
    return runningTasks.count(task) > 0;
  }
  bool taskRunning(TaskId task) override { return runningTasks.count(task) > 0; }
  bool sendKeys(std::string_view keys) override {
    calls.push_back("keys " + std::string(keys));
    return true;
  }

  /// Each call in order: "activate title T", "activate task N", "keys K".
  std::vector<std::string> calls;
  /// Titles whose windows can be brought to the front.
  std::set<std::string> activeTitles;
  /// Tasks that run (and show a window).
  std::set<TaskId> runningTasks;
};

}  // namespace zax::test
