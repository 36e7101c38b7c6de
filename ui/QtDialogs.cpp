#include "ui/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/DesignLook.h"

namespace zax {
namespace {

QString titleOrProgram(std::string_view title) {
  return fromCp1252(title.empty() ? kProgramTitle : title);
}

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::information: return QMessageBox::Information;
    case Icon::exclamation: return QMessageBox::Warning;
    case Icon::question: return QMessageBox::Question;
    case Icon::critical: return QMessageBox::Critical;
    case Icon::none: break;
  }
  return QMessageBox::NoIcon;
}

// The patterns of one filter entry, each also in lower case: "*.ZAX *.zax".
QString bothCases(const QString& patterns) {
  QStringList all;
  for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
    all << pattern.trimmed();
    if (pattern.trimmed().toLower() != pattern.trimmed()) all << pattern.trimmed().toLower();
  }
  return all.join(' ');
}

// While a box is open the pointer is an arrow, even when the reply it
// interrupts shows the hourglass.
class ArrowWhileOpen {
 public:
  ArrowWhileOpen() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~ArrowWhileOpen() { QApplication::restoreOverrideCursor(); }
  ArrowWhileOpen(const ArrowWhileOpen&) = delete;
  ArrowWhileOpen& operator=(const ArrowWhileOpen&) = delete;
};

}  // namespace

QStringList qtNameFilters(std::string_view filter) {
  const QStringList parts = fromCp1252(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    const qsizetype open = name.lastIndexOf('(');
    if (open >= 0) name = name.left(open).trimmed();
    filters << name + " (" + bothCases(parts[i + 1]) + ")";
  }
  return filters;
}

Answer QtDialogs::messageBox(std::string_view text, std::string_view title, Buttons buttons,
                             Icon icon) {
  QMessageBox box(qtIcon(icon), titleOrProgram(title), fromCp1252(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  switch (buttons) {
    case Buttons::ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::yesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::yesNoDefaultNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      break;
    case Buttons::yesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  box.setTextFormat(Qt::PlainText);
  ArrowWhileOpen arrow;
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::yes;
    case QMessageBox::No: return Answer::no;
    case QMessageBox::Cancel: return Answer::cancel;
    default: break;
  }
  // A box closed by its title bar counts as its last button.
  if (buttons == Buttons::yesNoCancel) return Answer::cancel;
  if (buttons == Buttons::yesNo || buttons == Buttons::yesNoDefaultNo) return Answer::no;
  return Answer::ok;
}

std::optional<std::string> QtDialogs::inputBox(std::string_view prompt, std::string_view title,
                                               std::string_view defaultText) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(titleOrProgram(title));
  box.setLabelText(fromCp1252(prompt));
  box.setTextValue(fromCp1252(defaultText));
  box.setInputMode(QInputDialog::TextInput);
  ArrowWhileOpen arrow;
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return toCp1252(box.textValue());
}

std::string QtDialogs::openFile(std::string_view filter, std::string_view title) {
  QFileDialog dialog(QApplication::activeWindow());
  // Also the desktop's own file chooser, which has no title of its own.
  dialog.setWindowTitle(titleOrProgram(title));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(qtNameFilters(filter));
  dialog.setDirectory(QDir::current());
  dialog.setOption(QFileDialog::ReadOnly, false);
  ArrowWhileOpen arrow;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // Person files lie in the working folder; a path there is named as the
  // program names its own files, by the bare name.
  const QString chosen = dialog.selectedFiles().front();
  const QString relative = QDir::current().relativeFilePath(chosen);
  return toCp1252(relative.startsWith("..") ? chosen : relative);
}

void QtDialogs::beep() { QApplication::beep(); }

}  // namespace zax
