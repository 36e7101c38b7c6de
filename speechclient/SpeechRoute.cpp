// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "speechclient/SpeechRoute.h"

#include <utility>

namespace zax {

void SpeechRoute::speechProgramStarted(Time now) {
  startedAt_ = now;
  speakerSeen_ = false;  // what was started has yet to show how it listens
}

SpeechDelivery SpeechRoute::textToSpeak(std::string text) {
  if (speakerLost_ && restarts_ < kMostSpeechProgramRestarts) {
    speakerLost_ = false;
    ++restarts_;
    return {SpeechWay::restart, std::move(text)};
  }
  if (onBus_) return {SpeechWay::bus, std::move(text)};
  if (startedAt_) return {SpeechWay::clipboard, std::move(text)};
  return {};
}

SpeechDelivery SpeechRoute::busAnswered(BusAnswer answer, std::string text, Time now) {
  switch (answer) {
    case BusAnswer::spoken:
      speakerSeen_ = true;
      waiting_.reset();  // an older text would have been cut off by this one
      return {};
    case BusAnswer::refused: return {SpeechWay::clipboard, std::move(text)};
    case BusAnswer::noSpeaker: break;
  }
  // Nobody on the bus: no speech program, or the one started has been on
  // the bus and left.
  if (!startedAt_ || speakerSeen_) return {};
  if (now < *startedAt_ + kSpeechProgramStartWait) {
    waiting_ = std::move(text);
    return {};
  }
  return {SpeechWay::clipboard, std::move(text)};
}

SpeechDelivery SpeechRoute::speakerAppeared() {
  speakerSeen_ = true;
  if (!waiting_) return {};
  SpeechDelivery delivery{SpeechWay::bus, std::move(*waiting_)};
  waiting_.reset();
  return delivery;
}

void SpeechRoute::speakerLeft(bool byChoice) {
  // Only one that was heard on the bus can have died there.
  speakerLost_ = !byChoice && speakerSeen_;
}

std::optional<SpeechRoute::Time> SpeechRoute::waitingUntil() const {
  if (!waiting_ || !startedAt_) return std::nullopt;
  return *startedAt_ + kSpeechProgramStartWait;
}

SpeechDelivery SpeechRoute::waitOver(Time now) {
  const auto until = waitingUntil();
  if (!until || now < *until) return {};
  SpeechDelivery delivery{SpeechWay::clipboard, std::move(*waiting_)};
  waiting_.reset();
  return delivery;
}

}  // namespace zax
