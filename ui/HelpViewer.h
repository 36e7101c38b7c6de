#pragma once
// The help viewer: the program's own window for its help file (HTML), with
// a contents button, links and back and forward. The program has one; a
// second request shows it again at the contents, in front.
//
// A page makes the viewer read every file it names (a picture, a style
// sheet, a linked page), so it shows only the installed help, and reads
// only plain files inside the help's own folder, each of at most
// kHelpFileLimit bytes. A link to anything else is passed over; only a web
// or mail address goes to the desktop's opener, never a file.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <vector>

class QTextBrowser;
class QToolButton;

namespace zax {

class LinuxShell;
class HelpBrowser;

/// The largest file of the help that is read: our help takes 12 KB.
inline constexpr std::uint64_t kHelpFileLimit = std::uint64_t{1} << 20;

class HelpViewer final : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  /// Shows the help file at `path` from its start, in front of the other
  /// windows; its folder is the one its pages may read from. False when the
  /// file cannot be read.
  bool showFile(const QString& path);

 private:
  HelpBrowser* text_;
  QToolButton* back_;
  QToolButton* forward_;
};

/// The program's help viewer, made on first use.
HelpViewer& helpViewer();

/// Lets `shell` hand help files (".HLP") to the help viewer: those that lie
/// in one of `helpFolders` (the installed share folders); any other is
/// refused, as a file that cannot be opened.
void registerHelpViewer(LinuxShell& shell, std::vector<std::filesystem::path> helpFolders);

}  // namespace zax
