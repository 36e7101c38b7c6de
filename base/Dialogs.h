#pragma once
// The modal boxes of the program, as the core libraries ask for them. The
// GUI shows Qt boxes; the console prints and reads lines.

#include <optional>
#include <string>
#include <string_view>

namespace zax {

/// The buttons of a message box. Yes is the default button of a question,
/// but for `yesNoDefaultNo`, asked where Yes cannot be undone: an Enter
/// pressed out of habit answers No there.
enum class Buttons { ok, yesNo, yesNoCancel, yesNoDefaultNo };
enum class Icon { none, information, exclamation, question, critical };
enum class Answer { ok, yes, no, cancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  /// A modal message box (Windows-1252 texts); the button pressed.
  virtual Answer messageBox(std::string_view text, std::string_view title = {},
                            Buttons buttons = Buttons::ok, Icon icon = Icon::none) = 0;
  /// A modal input box; nothing when cancelled.
  virtual std::optional<std::string> inputBox(std::string_view prompt, std::string_view title = {},
                                              std::string_view defaultText = {}) = 0;
  /// The open-file dialog titled `title`, with a filter such as
  /// "Omni ZAX Files (*.ZAX)|*.ZAX"; "" when cancelled.
  virtual std::string openFile(std::string_view filter, std::string_view title) = 0;
  /// The system's beep.
  virtual void beep() = 0;
};

}  // namespace zax
