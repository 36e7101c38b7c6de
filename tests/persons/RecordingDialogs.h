#pragma once
// Boxes that record what they were asked and answer from a script.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Dialogs.h"

namespace zax::test {

class RecordingDialogs final : public Dialogs {
 public:
  struct Box {
    std::string text;
    std::string title;
    std::string defaultText;  ///< input boxes only
  };

  Answer messageBox(std::string_view text, std::string_view title, Buttons, Icon) override {
    messages.push_back({std::string(text), std::string(title), ""});
    return answer;
  }
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override {
    inputs.push_back({std::string(prompt), std::string(title), std::string(defaultText)});
    if (inputAnswers.empty()) return std::nullopt;
    auto typed = inputAnswers.front();
    inputAnswers.pop_front();
    return typed;
  }
  std::string openFile(std::string_view filter) override {
    filters.emplace_back(filter);
    if (filesToOpen.empty()) return {};
    auto file = filesToOpen.front();
    filesToOpen.pop_front();
    return file;
  }
  void beep() override {}

  /// The texts of the message boxes shown.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : messages) texts.push_back(box.text);
    return texts;
  }

  Answer answer = Answer::ok;                           ///< every message box's button
  std::deque<std::optional<std::string>> inputAnswers;  ///< nothing: cancelled
  std::deque<std::string> filesToOpen;                  ///< then "" (cancelled)
  std::vector<Box> messages;
  std::vector<Box> inputs;
  std::vector<std::string> filters;
};

}  // namespace zax::test
