// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Hands the persona's spoken texts to the speech program: over the session
// D-Bus (its Speak method) when it answers there, else on the clipboard when
// a speech program runs that takes texts from there, else nowhere (see
// speechclient/SpeechRoute.h). Nothing here waits on the bus: a Speak call is
// answered later, and a text that must fall back to the clipboard goes
// there then. It also closes the speech program (Quit), and starts again
// one that went away without closing.

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Clipboard.h"
#include "platform/Speech.h"
#include "speechclient/SpeechRoute.h"

namespace zax {

/// How long the speech program may take to answer a Speak call before the
/// text goes to the clipboard instead.
inline constexpr int kSpeakAnswerWaitMs = 2000;

class SpeechHandOff final : public QObject, public SpeechOutput {
  Q_OBJECT

 public:
  /// Speaks through the session bus when there is one, reached at the first
  /// text or start of a speech program (not while the first window is made);
  /// `clipboard` is where a speech program that is not on the bus takes its
  /// texts.
  explicit SpeechHandOff(std::unique_ptr<Clipboard> clipboard, QObject* parent = nullptr);

  void speak(std::string_view utf8) override;
  void speechProgramStarted() override;
  bool speechProgramAnswers() override;
  void restartWith(std::function<bool()> start) override;
  void quitSpeechProgram(std::function<void(QuitOutcome)> done) override;

 private slots:
  // The owner of the speech program's name says it is closing by choice.
  void speakerClosing();

 private:
  SpeechRoute& route();
  void deliver(SpeechDelivery delivery);
  void callSpeak(std::string text);
  void waitForSpeaker();
  void speakerLeft();
  void quitOver(QuitOutcome outcome);

  std::unique_ptr<Clipboard> clipboard_;
  std::optional<QDBusConnection> bus_;
  std::optional<SpeechRoute> route_;
  QTimer waitTimer_;           // till a waiting text's wait for the speech program is over
  bool closingHeard_ = false;  // since the name's owner last came
  std::function<bool()> restart_;
  std::function<void(QuitOutcome)> quitDone_;  // while a Quit waits for the name to go
  QTimer quitTimer_;                           // till that wait is over
};

}  // namespace zax
