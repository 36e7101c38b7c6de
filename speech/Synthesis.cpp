// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "Synthesis.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <string>

namespace cliptalk {
namespace {

// The synthesizer hands over sound in pieces this long, so the first
// sound comes out at once and a new text cuts in between pieces.
constexpr int kPieceMilliseconds = 20;

// Every parameter of the voice that the library lets a caller set, with the
// value each text begins with (rate and volume come from the Voice). What
// one text changed never carries over to the next.
struct ParameterDefault {
  espeak_PARAMETER parameter;
  int value;
};
constexpr ParameterDefault kParameterDefaults[] = {
    {espeakPITCH, 50},   {espeakRANGE, 50},  {espeakPUNCTUATION, espeakPUNCT_NONE},
    {espeakCAPITALS, 0}, {espeakWORDGAP, 0},
};

// The events come before the samples they lie in, with the position of each
// in milliseconds from the text's start.
int receive(short* samples, int count, espeak_EVENT* events) {
  auto* listener = static_cast<SynthesisListener*>(events->user_data);
  for (const espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
    if (event->type == espeakEVENT_WORD) {
      listener->takeWord(event->audio_position, event->text_position, event->length);
    }
  }
  if (!samples || count <= 0) return 0;
  return listener->takeSamples(reinterpret_cast<const std::int16_t*>(samples), count) ? 0 : 1;
}

// espeak-ng holds one synthesizer for the whole process, and cannot be
// started again once ended: it is started once, on first use, and left to
// end with the process. The lock keeps two users from it at once.
std::mutex synthesizerLock;

int startSynthesizer() {
  static const int sampleRate = [] {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kPieceMilliseconds, nullptr, 0);
    if (rate > 0) {
      espeak_SetSynthCallback(receive);
      espeak_SetVoiceByName("en");
    }
    return rate;
  }();
  return sampleRate;
}

// The listener learns whether it cut the text off.
class CutOffWatch final : public SynthesisListener {
 public:
  explicit CutOffWatch(SynthesisListener& listener) : listener_(listener) {}
  bool takeSamples(const std::int16_t* samples, int count) override {
    if (!listener_.takeSamples(samples, count)) cutOff = true;
    return !cutOff;
  }
  void takeWord(int audioMs, int textPosition, int length) override {
    listener_.takeWord(audioMs, textPosition, length);
  }
  bool cutOff = false;

 private:
  SynthesisListener& listener_;
};

}  // namespace

int EspeakSynthesis::sampleRate() {
  std::lock_guard lock(synthesizerLock);
  return startSynthesizer();
}

SynthesisEnd EspeakSynthesis::synthesize(std::string_view utf8, const Voice& voice,
                                         SynthesisListener& listener) {
  std::lock_guard lock(synthesizerLock);
  if (startSynthesizer() <= 0) return SynthesisEnd::failed;
  espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
  espeak_SetParameter(espeakVOLUME, voice.volume, 0);
  for (const auto& [parameter, value] : kParameterDefaults)
    espeak_SetParameter(parameter, value, 0);
  const std::string text(utf8);  // the library wants it ended by a zero
  CutOffWatch watch(listener);
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
               &watch);
  return watch.cutOff ? SynthesisEnd::cutOff : SynthesisEnd::completed;
}

}  // namespace cliptalk
