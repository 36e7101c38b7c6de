#include "ClipTalkWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "ClipTalkSettings.h"
#include "qtshared/ScreenReaders.h"

namespace cliptalk {
namespace {

QSlider* slider(const char* name, int minimum, int maximum, int value, QWidget* parent) {
  auto* control = new QSlider(Qt::Horizontal, parent);
  control->setObjectName(name);
  control->setRange(minimum, maximum);
  control->setValue(value);
  control->setPageStep((maximum - minimum) / 10);
  return control;
}

bool isBlank(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Laying out a whole long text would hold the window up for minutes; its
// beginning is what the user recognizes anyway.
QString beginningOf(const QString& text) {
  if (text.size() <= kShownCharacters) return text;
  int length = kShownCharacters;
  if (text.at(length - 1).isHighSurrogate()) --length;  // whole characters only
  return text.left(length) + QChar(0x2026);             // "…"
}

}  // namespace

ClipTalkWindow::ClipTalkWindow(SpeechEngine& engine, zax::KeptSettings& voiceSettings,
                               QWidget* parent)
    : QWidget(parent), engine_(engine), settings_(voiceSettings) {
  zax::presentToScreenReaders(*this);
  setWindowTitle(kWindowTitle);
  setObjectName("ClipTalkWindow");
  lastTextLabel_ = new QLabel(tr("Copy a text and it is spoken."), this);
  lastTextLabel_->setObjectName("lastText");
  lastTextLabel_->setWordWrap(true);
  lastTextLabel_->setMinimumSize(320, 60);
  lastTextLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lastTextLabel_->setFrameShape(QFrame::StyledPanel);
  lastTextLabel_->setTextFormat(Qt::PlainText);
  replayButton_ = new QPushButton(tr("&Replay"), this);
  replayButton_->setObjectName("replayButton");
  replayButton_->setEnabled(false);
  auto* dictionaryButton = new QPushButton(tr("&Dictionary..."), this);
  dictionaryButton->setObjectName("dictionaryButton");
  rateSlider_ = slider("rateSlider", 80, 450, settings_.get(kept::rate), this);
  volumeSlider_ = slider("volumeSlider", 0, 200, settings_.get(kept::volume), this);
  keepWhenSet(rateSlider_, kept::rate);
  keepWhenSet(volumeSlider_, kept::volume);
  // No button is a default one, and the focus starts on the rate: Enter
  // presses only a button the user has moved to (qtshared/EnterKey.h), never
  // one that an Enter sent to the window as it comes up would meet.
  setTabOrder(rateSlider_, volumeSlider_);
  setTabOrder(volumeSlider_, replayButton_);
  setTabOrder(replayButton_, dictionaryButton);
  rateSlider_->setFocus();

  auto* settings = new QFormLayout;
  settings->addRow(tr("Rate"), rateSlider_);
  settings->addRow(tr("Volume"), volumeSlider_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(replayButton_);
  buttons->addStretch();
  buttons->addWidget(dictionaryButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Last text spoken:"), this));
  layout->addWidget(lastTextLabel_, 1);
  layout->addLayout(settings);
  layout->addLayout(buttons);

  connect(replayButton_, &QPushButton::clicked, this, &ClipTalkWindow::replay);
  connect(dictionaryButton, &QPushButton::clicked, this, &ClipTalkWindow::dictionaryEditorWanted);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &ClipTalkWindow::clipboardChanged);
  // Alt+F4 closes the window even on a desktop whose window manager does
  // not take that key (or without one): the exit of Omni ZAX relies on it.
  auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

Voice ClipTalkWindow::voice() const { return {rateSlider_->value(), volumeSlider_->value()}; }

void ClipTalkWindow::keepWhenSet(QSlider* slider, const zax::Kept<int>& setting) {
  // A drag passes many values: the one let go of is kept.
  connect(slider, &QSlider::valueChanged, this, [this, slider, &setting](int value) {
    if (!slider->isSliderDown()) settings_.set(setting, value);
  });
  connect(slider, &QSlider::sliderReleased, this,
          [this, slider, &setting] { settings_.set(setting, slider->value()); });
}

void ClipTalkWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

void ClipTalkWindow::speak(const QString& text) {
  if (isBlank(text)) return;
  lastText_ = text;
  lastTextLabel_->setText(beginningOf(text));
  replayButton_->setEnabled(true);
  engine_.say(text.toStdString(), voice());
}

void ClipTalkWindow::clipboardChanged() {
  emit clipboardTextArrived();
  speak(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void ClipTalkWindow::replay() {
  if (!lastText_.isEmpty()) speak(lastText_);
}

}  // namespace cliptalk
