// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "ui/PersonaWords.h"

#include "qtshared/Notices.h"

namespace zax {

PersonaWords::PersonaWords(SpeechOutput& voice, ScreenReaderWatch& screenReaders,
                           const ProgramSettings& settings)
    : voice_(voice), screenReaders_(screenReaders), settings_(settings) {}

Speakers PersonaWords::speakers() {
  // With no screen reader running, both speak and the setting is not read. With one running,
  // exactly one speaks: a setting of true gives voice false and screenReader true.
  if (!screenReaders_.screenReaderRuns()) return {.voice = true, .screenReader = true};
  const bool byScreenReader = settings_.get(kept::screenReaderSpeaksReplies);
  return {.voice = !byScreenReader, .screenReader = byScreenReader};
}

void PersonaWords::greet(std::string_view spoken, NoticeLabel& notice, const QString& heard) {
  const Speakers now = speakers();
  if (now.voice) speakAsIs(voice_, spoken);
  if (now.screenReader) {
    // The text goes in first, so that the announcement carries the new words.
    notice.setText(heard);
    notice.announce();
  }
}

}  // namespace zax
