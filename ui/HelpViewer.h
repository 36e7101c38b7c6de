#pragma once
// The help viewer: the program's own window for its help file (HTML), with
// a contents button, links and back and forward. The program has one; a
// second request shows it again at the contents, in front.

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace zax {

class LinuxShell;

class HelpViewer final : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  /// Shows the help file at `path` from its start, in front of the other
  /// windows. False when the file cannot be read.
  bool showFile(const QString& path);

 private:
  QTextBrowser* text_;
  QToolButton* back_;
  QToolButton* forward_;
};

/// The program's help viewer, made on first use.
HelpViewer& helpViewer();

/// Lets `shell` hand help files (".HLP") to the help viewer.
void registerHelpViewer(LinuxShell& shell);

}  // namespace zax
