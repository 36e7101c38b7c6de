#pragma once
// The program's modal boxes as Qt shows them: message boxes, input boxes,
// the open-file dialog and the beep.

#include <QStringList>

#include "base/Dialogs.h"

namespace zax {

/// The title of a box that names none: the program's own name.
inline constexpr std::string_view kProgramTitle = "Omni ZAX";

/// Boxes open over the program's active window.
class QtDialogs final : public Dialogs {
 public:
  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override;
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::string openFile(std::string_view filter, std::string_view title) override;
  void beep() override;
};

/// A filter of the form "Name (*.EXT)|*.EXT|..." as Qt's name filters; each
/// pattern also matches its lower-case spelling, since Linux file names
/// tell the cases apart.
QStringList qtNameFilters(std::string_view filter);

}  // namespace zax
