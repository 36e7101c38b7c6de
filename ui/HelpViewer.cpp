#include "ui/HelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/LinuxShell.h"
#include "qtshared/ScreenReaders.h"

namespace zax {
namespace {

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
  text_ = new QTextBrowser(this);
  text_->setObjectName("helpText");
  text_->setAccessibleName(tr("Help text"));
  text_->setOpenExternalLinks(true);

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
  if (!QFileInfo(path).isReadable()) return false;
  // The help is HTML whatever its file name says.
  text_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()),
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

void registerHelpViewer(LinuxShell& shell) {
  shell.setOpener(".hlp", [](const std::string& path) {
    return helpViewer().showFile(QString::fromStdString(path));
  });
}

}  // namespace zax
