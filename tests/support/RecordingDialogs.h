#pragma once
// Boxes that record what they were asked and answer from a script. The
// tests' engine host is a Dialogs too, and records its boxes the same way.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Dialogs.h"

namespace zax {

/// The boxes of `Base` (Dialogs, or a host that is also its Dialogs),
/// recorded and answered from a script.
template <class Base>
class RecordingBoxes : public Base {
 public:
  struct Box {
    std::string text;
    std::string title;
    std::string defaultText;  ///< input boxes only
    Buttons buttons = Buttons::ok;
    Icon icon = Icon::none;
  };

  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override {
    messages.push_back({std::string(text), std::string(title), "", buttons, icon});
    if (onMessage) onMessage(messages.back());
    if (answers.empty()) return answer;
    const Answer next = answers.front();
    answers.pop_front();
    return next;
  }
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override {
    inputs.push_back({std::string(prompt), std::string(title), std::string(defaultText)});
    if (inputAnswers.empty()) return std::nullopt;
    auto typed = inputAnswers.front();
    inputAnswers.pop_front();
    return typed;
  }
  std::string openFile(std::string_view filter, std::string_view title) override {
    filters.emplace_back(filter);
    fileTitles.emplace_back(title);
    if (filesToOpen.empty()) return {};
    auto file = filesToOpen.front();
    filesToOpen.pop_front();
    return file;
  }
  void beep() override { ++beeps; }

  /// The texts of the message boxes shown.
  std::vector<std::string> messageTexts() const { return texts(messages); }
  /// The prompts of the input boxes shown.
  std::vector<std::string> inputPrompts() const { return texts(inputs); }

  std::deque<Answer> answers;                           ///< the buttons of the next message boxes
  Answer answer = Answer::ok;                           ///< then every message box's button
  std::deque<std::optional<std::string>> inputAnswers;  ///< then nothing: cancelled
  std::deque<std::string> filesToOpen;                  ///< then "" (cancelled)
  std::vector<Box> messages;
  std::vector<Box> inputs;
  std::vector<std::string> filters;
  std::vector<std::string> fileTitles;
  int beeps = 0;
  /// Runs while a message box is up, before it is answered.
  std::function<void(const Box&)> onMessage;

 private:
  static std::vector<std::string> texts(const std::vector<Box>& boxes) {
    std::vector<std::string> result;
    for (const auto& box : boxes) result.push_back(box.text);
    return result;
  }
};

using RecordingDialogs = RecordingBoxes<Dialogs>;

}  // namespace zax
