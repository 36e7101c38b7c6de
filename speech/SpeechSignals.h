#pragma once
// The speech program tells on the session D-Bus what its listener hears:
// each utterance's start, its words and its end (see SpeechBus.h). Without
// a session bus it tells nobody.

#include <QObject>

#include "SoundEvents.h"

namespace cliptalk {

class SpeechSignals final : public QObject {
 public:
  /// Takes the speech program's name on the session bus, when there is one.
  explicit SpeechSignals(QObject* parent = nullptr);

  /// Whether the session bus was reached.
  bool onBus() const { return onBus_; }

  /// Sends `event` as its signal. Callable from any thread: the signal is
  /// sent from this object's thread.
  void announce(const SoundEvent& event);

 private:
  void send(const SoundEvent& event);

  bool onBus_ = false;
};

}  // namespace cliptalk
