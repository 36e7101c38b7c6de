// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// A text on its way to the voice, as the speech program takes it: a reply
// lower-cased by Omni ZAX or a text copied as it is, through the speech
// program's dictionary, made speakable, and said by espeak-ng into nothing.
//
// The input: dictionary lines (WORD, tab, SAYING), a zero byte, then the
// text; without a zero byte it is all text. A first byte of the text that
// is odd makes the rest a reply (Windows-1252, lower-cased); even, a copied
// text (UTF-8 as it comes).
//
// Fuzzing, the library runs in this process, so an input it breaks down on
// is a finding. Replayed by ./test, each input is said by the speech
// program's own synthesis child, as the speech program says it: an input
// that kills the library costs that child, and the next text is said by a
// new one. So inputs that crash Debian 12's libespeak-ng stay in the corpus.

#include <memory>
#include <string>
#include <vector>

#include "Dictionary.h"
#include "SpokenText.h"
#include "Synthesis.h"
#include "base/Text.h"
#include "fuzz/FuzzSupport.h"
#ifndef OMNIZAX_FUZZING
#include <cstdio>

#include "SynthesisChild.h"
#endif

namespace {

using zax::fuzz::check;
using zax::fuzz::takeUntil;

// Sound goes nowhere; the synthesis is stopped after about a minute of it,
// so that a long input costs no more than that.
class Discard final : public cliptalk::SynthesisListener {
 public:
  bool takeSamples(const std::int16_t*, int count) override {
    samples_ += count;
    return samples_ < 60 * 22050;
  }
  void takeWord(int, int, int) override {}

 private:
  long samples_ = 0;
};

cliptalk::Dictionary dictionaryOf(std::string_view lines) {
  std::vector<cliptalk::DictionaryEntry> entries;
  while (!lines.empty()) {
    std::string_view line = takeUntil(lines, '\n');
    const std::string_view word = takeUntil(line, '\t');
    entries.push_back({std::string(word), std::string(line)});
  }
  cliptalk::Dictionary dictionary;
  dictionary.assign(entries);
  return dictionary;
}

cliptalk::Synthesis& synthesis() {
#ifdef OMNIZAX_FUZZING
  static cliptalk::EspeakSynthesis inProcess;
  return inProcess;
#else
  static cliptalk::ChildSynthesis child(CLIPTALK_BINARY);
  return child;
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view input = zax::fuzz::bytesOf(data, size);
  std::string_view lines;
  if (input.find('\0') != std::string_view::npos) lines = takeUntil(input, '\0');
  const bool reply = !input.empty() && (static_cast<unsigned char>(input.front()) & 1);
  if (!input.empty()) input.remove_prefix(1);
  const std::string text = reply ? zax::cp1252ToUtf8(zax::toLower(input)) : std::string(input);

  const std::string said = dictionaryOf(lines).apply(text);
  const std::string speakable = cliptalk::speakableText(said);
  for (const char c : speakable) {
    const auto byte = static_cast<unsigned char>(c);
    check(byte >= 0x20 || c == '\t' || c == '\n' || c == '\r', "no C0 control reaches the voice");
    check(byte != 0x7F, "no DEL reaches the voice");
  }
  check(speakable.find("\xC2\x80") == std::string::npos &&
            speakable.find("\xC2\x9F") == std::string::npos,
        "no C1 control reaches the voice");
  check(cliptalk::speakableText(speakable) == speakable, "a speakable text stays as it is");
  check(speakable.size() <= said.size(), "what is taken out is never longer than its blank");

  Discard nowhere;
  const cliptalk::Voice voice;
  const auto end = synthesis().synthesize(speakable, voice, nowhere);
#ifndef OMNIZAX_FUZZING
  if (end == cliptalk::SynthesisEnd::failed) {
    std::fprintf(stderr, "  the voice failed on this input (the library broke down on it)\n");
    Discard again;
    check(
        synthesis().synthesize("the next text", voice, again) == cliptalk::SynthesisEnd::completed,
        "the voice speaks the next text after one it failed on");
  }
#else
  static_cast<void>(end);
#endif
  return 0;
}
