// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// Where a text becomes sound: libespeak-ng in this process, or in a child
// process of its own (SynthesisChild.h), where a crash of the library costs
// one text instead of the speech program.

#include <cstdint>
#include <string_view>

namespace cliptalk {

/// How a text is spoken.
struct Voice {
  int wordsPerMinute = 175;  ///< 80 to 450
  int volume = 100;          ///< 0 to 200, 100 the voice's own loudness
};

/// Takes what the synthesizer makes of a text, on the thread that asked.
class SynthesisListener {
 public:
  virtual ~SynthesisListener() = default;
  /// Takes `count` samples; false when the rest of the text is not wanted.
  virtual bool takeSamples(const std::int16_t* samples, int count) = 0;
  /// A word of `length` characters from character `textPosition` (from 1)
  /// begins `audioMs` into the text's sound.
  virtual void takeWord(int audioMs, int textPosition, int length) = 0;
};

/// How a text's synthesis ended.
enum class SynthesisEnd {
  completed,  ///< all of it was made
  cutOff,     ///< the listener wanted no more
  failed,     ///< the synthesizer broke down on it (its process died)
};

class Synthesis {
 public:
  virtual ~Synthesis() = default;
  /// The samples a second, once the synthesizer is ready (it starts on the
  /// first call); 0 or less when it cannot start.
  virtual int sampleRate() = 0;
  /// Makes `utf8` into sound with `voice`, handing it to `listener` as it
  /// comes. The voice's every other parameter is the synthesizer's default.
  virtual SynthesisEnd synthesize(std::string_view utf8, const Voice& voice,
                                  SynthesisListener& listener) = 0;
};

/// libespeak-ng in this process. It holds one synthesizer for the whole
/// process, started on first use and never ended; instances take turns.
class EspeakSynthesis final : public Synthesis {
 public:
  int sampleRate() override;
  SynthesisEnd synthesize(std::string_view utf8, const Voice& voice,
                          SynthesisListener& listener) override;
};

}  // namespace cliptalk
