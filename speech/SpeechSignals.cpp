#include "SpeechSignals.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "base/SpeechBus.h"

namespace cliptalk {

SpeechSignals::SpeechSignals(QObject* parent) : QObject(parent) {
  QDBusConnection session = QDBusConnection::sessionBus();
  onBus_ = session.isConnected();
  // The name says who speaks; the signals go out even when another holds it.
  if (onBus_) session.registerService(bus::kService);
}

void SpeechSignals::announce(const SoundEvent& event) {
  QMetaObject::invokeMethod(
      this, [this, event] { send(event); }, Qt::QueuedConnection);
}

void SpeechSignals::send(const SoundEvent& event) {
  if (!onBus_) return;
  QDBusMessage message;
  switch (event.kind) {
    case SoundEvent::Kind::started:
      message = QDBusMessage::createSignal(bus::kPath, bus::kInterface, bus::kSoundStarted);
      message << event.utterance;
      break;
    case SoundEvent::Kind::word:
      message = QDBusMessage::createSignal(bus::kPath, bus::kInterface, bus::kWordHeard);
      message << event.utterance << event.charOffset << event.charLength;
      break;
    case SoundEvent::Kind::ended:
      message = QDBusMessage::createSignal(bus::kPath, bus::kInterface, bus::kSoundEnded);
      message << event.utterance << event.cutOff;
      break;
  }
  QDBusConnection::sessionBus().send(message);
}

}  // namespace cliptalk
