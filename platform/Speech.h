#pragma once
// Handing the persona's spoken texts to the speech program.

#include <string_view>

namespace zax {

/// Where the persona's spoken texts go: to the speech program, by whatever
/// way it takes them.
class SpeechOutput {
 public:
  virtual ~SpeechOutput() = default;
  /// Hands the UTF-8 text over to be spoken. Returns at once.
  virtual void speak(std::string_view utf8) = 0;
  /// The program has just started a speech program, which may take a
  /// moment to be ready.
  virtual void speechProgramStarted() {}
};

/// No speech program at all (the console): nothing is spoken, and nothing
/// of the user's (the clipboard) is touched.
class SilentSpeech final : public SpeechOutput {
 public:
  void speak(std::string_view) override {}
};

/// Hands the spoken form of a reply (Windows-1252), lower-cased, to `speech`.
void speakText(SpeechOutput& speech, std::string_view spoken);

/// Hands a greeting or hint (Windows-1252) to `speech` as it is, without
/// lower-casing.
void speakAsIs(SpeechOutput& speech, std::string_view text);

}  // namespace zax
