// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// Who says the persona's words, its replies and greetings: its own voice
// (the speech program) or the user's screen reader (each window's notice,
// announced). While a screen reader runs, only the one the user chose
// speaks, so nothing is heard twice at once: the screen reader at first,
// whose speech the user already knows how to stop, slow and repeat. While
// none runs, the voice speaks, and the notices are announced all the same,
// for any other reader of the screen.

#include <QString>
#include <string_view>

#include "platform/Speech.h"
#include "ui/ProgramSettings.h"
#include "ui/ScreenReaderWatch.h"

namespace zax {

class NoticeLabel;

/// Who speaks the words of this moment.
struct Speakers {
  bool voice = true;         ///< the persona's voice, through the speech program
  bool screenReader = true;  ///< the screen reader, through a notice's announcement
};

class PersonaWords {
 public:
  /// The words go to `voice` and to screen readers, as `settings` chose
  /// while `screenReaders` says one runs.
  PersonaWords(SpeechOutput& voice, ScreenReaderWatch& screenReaders,
               const ProgramSettings& settings);

  /// Who speaks now (asked afresh each time).
  Speakers speakers();

  /// The persona's voice, which a reply is handed to.
  SpeechOutput& voice() { return voice_; }

  /// A greeting or hint: `spoken` (Windows-1252, as it stands) to the
  /// voice, and `heard`, worded for a screen reader's user, to `notice`,
  /// each where it speaks now.
  void greet(std::string_view spoken, NoticeLabel& notice, const QString& heard);

 private:
  SpeechOutput& voice_;
  ScreenReaderWatch& screenReaders_;
  const ProgramSettings& settings_;
};

}  // namespace zax
