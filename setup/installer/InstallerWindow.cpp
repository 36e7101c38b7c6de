#include "setup/installer/InstallerWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "qtshared/Notices.h"
#include "qtshared/ScreenReaders.h"
#include "setup/installer/BuildEntries.h"

namespace cliptalk {
namespace {

constexpr int kTextWidth = 512;

QString shown(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

// What becomes of the two menu entries.
QString entriesText(const InstallPlan& plan) {
  if (const auto build = buildProgramInMenu(plan.menuFolder)) {
    return QString(
               "Its two menu entries, \"Clip&Talk 2.0\" and \"Speech Dictionary Editor\", "
               "stay as they are in:\n    %1\nThey start the speech program of a build:\n    %2")
        .arg(shown(plan.menuFolder), shown(*build));
  }
  return QString(
             "Its two menu entries, \"Clip&Talk 2.0\" and \"Speech Dictionary Editor\", go "
             "into:\n    %1")
      .arg(shown(plan.menuFolder));
}

QString plannedText(const InstallPlan& plan) {
  return QString(
             "Setup installs Clip&Talk 2.0, the speech program that reads aloud every text "
             "put on the clipboard, and its Speech Dictionary Editor, for your user account "
             "only.\n\n"
             "The program goes into:\n    %1\n\n%2\n\n"
             "Click Install to install it, or Cancel to leave without installing.")
      .arg(shown(plan.programFolder), entriesText(plan));
}

QPushButton* addButton(QHBoxLayout& row, const char* name, const char* caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setMinimumWidth(96);
  row.addWidget(button);
  return button;
}

}  // namespace

InstallerWindow::InstallerWindow(InstallPlan plan) : plan_(std::move(plan)) {
  zax::presentToScreenReaders(*this);
  setObjectName("ClipTalkSetup");
  setWindowTitle("Clip&Talk Setup");
  setMinimumSize(640, 480);

  auto* heading = new QLabel("Clip&Talk 2.0 Setup");
  heading->setObjectName("heading");
  QFont big = heading->font();
  big.setPointSizeF(24);
  big.setBold(true);
  big.setItalic(true);
  heading->setFont(big);
  QPalette white = heading->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  heading->setPalette(white);

  // The white panel in the middle: what is installed where, the buttons.
  auto* panel = new QWidget;
  panel->setObjectName("panel");
  panel->setAutoFillBackground(true);
  QPalette paper = panel->palette();
  paper.setColor(QPalette::Window, Qt::white);
  paper.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(paper);
  // What is installed where, and then how it went: each told to a screen
  // reader as it shows.
  status_ = new zax::NoticeLabel;
  status_->setObjectName("status");
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);
  status_->setFixedWidth(kTextWidth);
  showStatus(plannedText(plan_));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  install_ = addButton(*buttons, "install", "&Install");
  finish_ = addButton(*buttons, "finish", "&Finish");
  cancel_ = addButton(*buttons, "cancel", "&Cancel");
  finish_->setEnabled(false);
  install_->setDefault(true);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(24, 20, 24, 16);
  panelLayout->addWidget(status_);
  panelLayout->addSpacing(16);
  panelLayout->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(32, 24, 32, 32);
  layout->addWidget(heading);
  layout->addStretch(1);
  layout->addWidget(panel, 0, Qt::AlignHCenter);
  layout->addStretch(2);

  connect(install_, &QPushButton::clicked, this, &InstallerWindow::install);
  connect(finish_, &QPushButton::clicked, this, &QWidget::close);
  connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
  // Esc leaves as Cancel, or Finish once installed, does.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
  install_->setFocus();
}

void InstallerWindow::install() {
  if (const auto failed = installSpeechProgram(plan_)) {
    showStatus("Setup could not install Clip&Talk 2.0:\n\n" + QString::fromStdString(*failed) +
               "\n\nClick Install to try again, or Cancel to leave.");
    return;
  }
  showStatus(
      "Clip&Talk 2.0 is installed.\n\nYou find it in your menu as \"Clip&Talk 2.0\", "
      "with its \"Speech Dictionary Editor\".\n\nClick Finish to end Setup.");
  install_->setEnabled(false);
  cancel_->setEnabled(false);
  finish_->setEnabled(true);
  finish_->setDefault(true);
  finish_->setFocus();
}

void InstallerWindow::showStatus(const QString& text) {
  // The panel grows with the text: the label is as tall as its wrapped lines.
  status_->setNotice(text);
  status_->setFixedHeight(status_->heightForWidth(kTextWidth));
}

void InstallerWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  status_->announceOnceActive();
}

void InstallerWindow::paintEvent(QPaintEvent*) {
  // The installers' deep blue, darkening towards the bottom.
  QPainter painter(this);
  QLinearGradient blue(0, 0, 0, height());
  blue.setColorAt(0.0, QColor(0, 0, 255));
  blue.setColorAt(1.0, QColor(0, 0, 40));
  painter.fillRect(rect(), blue);
}

}  // namespace cliptalk
