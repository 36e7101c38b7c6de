#pragma once
// The program's modal boxes as Qt shows them: message boxes, input boxes,
// the open-file dialog and the beep.

#include <QPointer>
#include <QWidget>

#include "engine/Dialogs.h"

namespace zax {

/// The title of a box that names none: the program's own name.
inline constexpr std::string_view kProgramTitle = "Omni ZAX";

class QtDialogs final : public Dialogs {
 public:
  /// Boxes open over `parent` (the active window when it is null or hidden).
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override;
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::string openFile(std::string_view filter) override;
  void beep() override;

  void setParent(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* boxParent() const;

  QPointer<QWidget> parent_;
};

/// A filter of the form "Name (*.EXT)|*.EXT|..." as Qt's name filters; each
/// pattern also matches its lower-case spelling, since Linux file names
/// tell the cases apart.
QStringList qtNameFilters(std::string_view filter);

}  // namespace zax
