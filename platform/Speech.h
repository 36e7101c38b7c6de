#pragma once
// Handing the persona's spoken texts to the speech program.

#include <functional>
#include <string_view>

namespace zax {

/// What became of asking the speech program to close.
enum class QuitOutcome {
  closed,    ///< it closed: its name left the bus
  refused,   ///< no speech program took the request (none on the bus, or one without Quit)
  timedOut,  ///< it took the request but was still there after kQuitWaitMs
};

/// How long the program waits for a speech program that took Quit to go.
inline constexpr int kQuitWaitMs = 3000;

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
  /// Whether a speech program answers already (one the user started).
  virtual bool speechProgramAnswers() { return false; }
  /// How a speech program that went away is started again: `start`
  /// returns whether it started one.
  virtual void restartWith(std::function<bool()> start) { static_cast<void>(start); }
  /// Asks the speech program to close; `done` is told what came of it, at
  /// once or later, never after kQuitWaitMs (without a speech program that
  /// takes the request: refused, at once).
  virtual void quitSpeechProgram(std::function<void(QuitOutcome)> done) {
    done(QuitOutcome::refused);
  }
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
