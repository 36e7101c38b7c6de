// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Spoken texts that are only remembered.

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
  std::string text;
  int texts = 0;
  int starts = 0;
};

}  // namespace zax
