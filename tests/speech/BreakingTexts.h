// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// Texts on which the voice breaks down (its library's process dies), for
// the tests of what such a text costs: one the preloaded voice_breaker
// library breaks down on everywhere, and the real ones that some releases
// of libespeak-ng break down on, tried each time in a process of its own.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "Synthesis.h"
#include "VoiceBreaker.h"

namespace cliptalk::test {

struct BreakingText {
  const char* name;
  std::string text;
  std::size_t characters;  ///< its length in characters
  bool brokenByPreload;    ///< breaks down wherever voice_breaker is preloaded
};

// Named in a test's name, not dumped as bytes.
inline void PrintTo(const BreakingText& text, std::ostream* out) { *out << text.name; }

inline std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

inline const BreakingText kBreakingTexts[] = {
    {"Marked", std::string("say ") + kVoiceBreaker + " and break", 29, true},
    // Debian 12's libespeak-ng 1.51 smashes its own stack on this.
    {"DottedLetters", repeated("a.", 150), 300, false},
    // The fuzz harness found libespeak-ng reading freed memory on a
    // Malayalam letter after a digit (fuzz/corpus/speech), as made speakable.
    {"MalayalamLetterAfterADigit", "      z        4\xe0\xb5\x9fsB", 19, false},
};

/// Whether libespeak-ng, as installed, breaks down on `text`: it is said in
/// a throw-away child process, which is watched for dying of a signal.
inline bool libraryBreaksDownOn(const std::string& text) {
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit noCoreFile{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCoreFile);
    // A text it hangs on counts as one it breaks down on, as it does in
    // the speech program.
    ::alarm(30);
    struct Nowhere final : SynthesisListener {
      bool takeSamples(const std::int16_t*, int) override { return true; }
      void takeWord(int, int, int) override {}
    } nowhere;
    EspeakSynthesis synthesis;
    ::_exit(synthesis.synthesize(text, Voice{}, nowhere) == SynthesisEnd::completed ? 0 : 2);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status);
}

/// Why a test of `text` does not run here; empty when it does.
inline std::string whyNotBreaking(const BreakingText& text) {
  if (text.brokenByPreload || libraryBreaksDownOn(text.text)) return {};
  return std::string("this libespeak-ng says the text without breaking down (") + text.name + ")";
}

}  // namespace cliptalk::test
