#include "ui/HelpViewer.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <system_error>

#include "base/TextFiles.h"
#include "platform/LinuxShell.h"
#include "qtshared/ScreenReaders.h"

namespace zax {

// The viewer's text: it reads only plain files of the help's own folder,
// each within kHelpFileLimit, and follows links itself, so that no page
// can make it read a device, a file elsewhere or a huge file, nor hand a
// file to the desktop's opener.
class HelpBrowser final : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Links go through follow() alone (and external ones are not opened by
    // default): the browser's own handling opens a file: link itself.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
  }

  // Tab selects the next link's text, which Qt tells no screen reader: it
  // is told here as a new selection, which a screen reader reads out.
  bool focusNextPrevChild(bool next) override {
    if (!QTextBrowser::focusNextPrevChild(next)) return false;
    // Past the last link the focus goes on to the next control instead.
    if (textCursor().hasSelection() && textCursor().charFormat().isAnchor()) tellOfLink();
    return true;
  }

  /// The folder whose files the help's pages may read.
  void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  // A refused file reads as empty, not as nothing: for nothing, the
  // document would open and read the file itself.
  QVariant loadResource(int, const QUrl& name) override {
    const auto file = fileInFolder(source().resolved(name));
    std::error_code error;
    const auto bytes = file ? readFileBytes(*file, error, kHelpFileLimit) : std::nullopt;
    if (!bytes) return QByteArray();
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
  }

 private:
  // A page of the help, a place in it, or a web or mail address.
  void follow(const QUrl& link) {
    const QUrl target = source().resolved(link);
    if (fileInFolder(target)) {
      setSource(target);
    } else if (const QString scheme = target.scheme();
               scheme == "http" || scheme == "https" || scheme == "mailto") {
      QDesktopServices::openUrl(target);
    }
  }

  void tellOfLink() {
    const QTextCursor cursor = textCursor();
    QAccessibleTextSelectionEvent selected(this, cursor.selectionStart(), cursor.selectionEnd());
    selected.setCursorPosition(cursor.position());
    QAccessible::updateAccessibility(&selected);
  }

  // The file `url` names when it lies in the help's folder, links resolved.
  std::optional<std::filesystem::path> fileInFolder(const QUrl& url) const {
    if (folder_.empty() || !url.isLocalFile()) return std::nullopt;
    std::error_code error;
    const auto file = std::filesystem::canonical(url.toLocalFile().toStdString(), error);
    if (error) return std::nullopt;
    const auto inside = std::mismatch(folder_.begin(), folder_.end(), file.begin(), file.end());
    if (inside.first != folder_.end()) return std::nullopt;
    return file;
  }

  std::filesystem::path folder_;  // canonical; empty until a help file is shown
};

namespace {

// `file` lies directly in one of `folders`, links resolved.
bool liesIn(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders) {
  std::error_code error;
  const auto where = std::filesystem::canonical(file, error).parent_path();
  if (error) return false;
  for (const auto& folder : folders) {
    const auto canonical = std::filesystem::canonical(folder, error);
    if (!error && canonical == where) return true;
  }
  return false;
}

QToolButton* toolButton(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setObjectName(name);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  presentToScreenReaders(*this);
  setObjectName("HelpViewer");
  setWindowTitle(tr("Omni ZAX Help"));
  auto* contents = toolButton(tr("&Contents"), "contentsButton", this);
  back_ = toolButton(tr("&Back"), "backButton", this);
  forward_ = toolButton(tr("&Forward"), "forwardButton", this);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  text_ = new HelpBrowser(this);
  text_->setObjectName("helpText");
  text_->setAccessibleName(tr("Help text"));
  // A caret the arrow keys move, line by line, for a screen reader to read
  // what it passes; Tab still goes from link to link, and Enter follows one.
  text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(text_, 1);
  resize(640, 560);

  // The keys that close a viewer window on a Linux desktop.
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    new QShortcut(key, this, this, &QWidget::close);
  }

  connect(contents, &QToolButton::clicked, text_, &QTextBrowser::home);
  connect(back_, &QToolButton::clicked, text_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, text_, &QTextBrowser::forward);
  connect(text_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(text_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
}

bool HelpViewer::showFile(const QString& path) {
  std::error_code error;
  const auto file = std::filesystem::canonical(path.toStdString(), error);
  if (error || !readFileBytes(file, error, kHelpFileLimit)) return false;
  text_->setFolder(file.parent_path());
  // The help is HTML whatever its file name says.
  text_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())),
                   QTextDocument::HtmlResource);
  text_->clearHistory();
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  return true;
}

HelpViewer& helpViewer() {
  static QPointer<HelpViewer> viewer;
  if (!viewer) {
    viewer = new HelpViewer;
    // It has no parent window; it goes when the program ends.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer, &QObject::deleteLater);
  }
  return *viewer;
}

void registerHelpViewer(LinuxShell& shell, std::vector<std::filesystem::path> helpFolders) {
  shell.setOpener(".hlp", [folders = std::move(helpFolders)](const std::string& path) {
    return liesIn(path, folders) && helpViewer().showFile(QString::fromStdString(path));
  });
}

}  // namespace zax
