// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Spoken texts that are only remembered, and a speech program that answers
// as a test tells it to.

#include <functional>
#include <optional>
#include <string>

#include "platform/Speech.h"

namespace zax {

/// Keeps the last text handed over, how many were, and how often a speech
/// program was started.
class RecordingSpeech final : public SpeechOutput {
 public:
  void speak(std::string_view utf8) override {
    text = utf8;
    ++texts;
  }
  void speechProgramStarted() override { ++starts; }
  bool speechProgramAnswers() override { return answers; }
  void restartWith(std::function<bool()> start) override { restart = std::move(start); }
  void quitSpeechProgram(std::function<void(QuitOutcome)> done) override {
    ++quits;
    if (quitOutcome) {
      done(*quitOutcome);
    } else {
      pendingQuit = std::move(done);
    }
  }

  std::string text;
  int texts = 0;
  int starts = 0;
  /// A speech program answers already, as one the user started.
  bool answers = false;
  /// How a speech program that went away would be started again.
  std::function<bool()> restart;
  int quits = 0;
  /// What a Quit comes to at once; nothing: the answer waits in pendingQuit.
  std::optional<QuitOutcome> quitOutcome = QuitOutcome::refused;
  std::function<void(QuitOutcome)> pendingQuit;
};

}  // namespace zax
