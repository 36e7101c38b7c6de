#include "SoundEvents.h"

namespace cliptalk {

void HeardSchedule::begin(unsigned utterance) {
  utterance_ = utterance;
  started_ = false;
  words_.clear();
  nextWord_ = 0;
}

void HeardSchedule::addWord(std::int64_t sample, unsigned charOffset, unsigned charLength) {
  words_.push_back({sample, charOffset, charLength});
}

void HeardSchedule::heard(std::int64_t samples) {
  if (samples <= 0) return;
  if (!started_) {
    started_ = true;
    if (handler_) handler_({SoundEvent::Kind::started, utterance_});
  }
  for (; nextWord_ < words_.size() && words_[nextWord_].sample < samples; ++nextWord_) {
    const Word& word = words_[nextWord_];
    if (handler_) {
      handler_({SoundEvent::Kind::word, utterance_, word.charOffset, word.charLength});
    }
  }
}

void HeardSchedule::end(bool cutOff) {
  if (started_ && handler_) handler_({SoundEvent::Kind::ended, utterance_, 0, 0, cutOff});
  begin(0);
}

}  // namespace cliptalk
