#pragma once
// Window control that writes down what it was asked, and answers as a test
// tells it to.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/WindowControl.h"

namespace zax::test {

class RecordingWindowControl final : public WindowControl {
 public:
  std::optional<WindowId> activateTitle(std::string_view title) override {
    calls.push_back("activate title " + std::string(title));
    const auto found = activeTitles.find(std::string(title));
    if (found == activeTitles.end()) return std::nullopt;
    return windowOf(*found);
  }
  std::optional<WindowId> activateOwnedTitle(std::string_view title,
                                             const WindowOwner& owner) override {
    calls.push_back("activate title " + std::string(title) + " of process " +
                    std::to_string(owner.process) + " or class " + std::string(owner.windowClass));
    const auto found = activeTitles.find(std::string(title));
    if (found == activeTitles.end()) return std::nullopt;
    return windowOf(*found);
  }
  std::optional<WindowId> activateTask(TaskId task) override {
    calls.push_back("activate task " + std::to_string(task));
    if (runningTasks.count(task) == 0) return std::nullopt;
    return windowOf("task " + std::to_string(task));
  }
  bool taskRunning(TaskId task) override { return runningTasks.count(task) > 0; }
  bool sendKeys(WindowId target, std::string_view keys) override {
    if (refuseKeys) return false;
    calls.push_back("keys " + std::string(keys) + " to " + windowNames.at(target - 1));
    return true;
  }

  /// Each call in order: "activate title T", "activate title T of process
  /// P or class C", "activate task N", "keys K to W" (W the title or "task
  /// N" of the window brought forward for them).
  std::vector<std::string> calls;
  /// Titles whose windows can be brought to the front.
  std::set<std::string> activeTitles;
  /// Keys are refused, as when another program's window is in front.
  bool refuseKeys = false;
  /// Tasks that run (and show a window).
  std::set<TaskId> runningTasks;

 private:
  // Window ids are 1 + the index of the window's name here.
  WindowId windowOf(const std::string& name) {
    for (std::size_t i = 0; i < windowNames.size(); ++i) {
      if (windowNames[i] == name) return i + 1;
    }
    windowNames.push_back(name);
    return windowNames.size();
  }
  std::vector<std::string> windowNames;
};

}  // namespace zax::test
