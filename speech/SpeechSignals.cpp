#include "SpeechSignals.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "base/SpeechBus.h"

namespace cliptalk {
namespace {

// The object that answers Speak at the speech program's path: QtDBus calls
// it by its slot's name. The caller gets its answer as soon as the text is
// taken, not when it has been said.
class SpeakMethod final : public QObject {
  Q_OBJECT

 public:
  explicit SpeakMethod(SpeechSignals& signals_) : QObject(&signals_), signals_(signals_) {}

 public slots:
  Q_SCRIPTABLE void Speak(const QString& text) { emit signals_.textHanded(text); }

 private:
  SpeechSignals& signals_;
};

}  // namespace

SpeechSignals::SpeechSignals(QObject* parent) : QObject(parent) {
  QDBusConnection session = QDBusConnection::sessionBus();
  onBus_ = session.isConnected();
  if (!onBus_) return;
  // Speak is there before the name that leads to it. The name says who
  // speaks; the signals go out even when another holds it.
  session.registerObject(bus::kPath, bus::kInterface, new SpeakMethod(*this),
                         QDBusConnection::ExportScriptableSlots);
  session.registerService(bus::kService);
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

#include "SpeechSignals.moc"
