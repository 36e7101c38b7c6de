#include "SpeechSignals.h"

#include <dbus/dbus.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>

#include "base/SpeechBus.h"

namespace cliptalk {
namespace {

// libdbus stops reading a connection while the messages it has read and
// not yet freed pass a limit (63 MiB unless set), and reads on once they
// are freed. QtDBus frees a method call on the window's thread, from which
// it cannot turn the reading back on (the socket's notifier lives on the
// bus's own thread): one Speak of 64 MiB left the program deaf to every
// later call. With a limit past all the bus may hold for a connection at
// once (the session bus's own limit is 1,000,000,000 bytes), reading is
// never turned off.
constexpr long kReadAheadLimit = long{2} << 30;

// The object that answers Speak and Quit at the speech program's path:
// QtDBus calls it by its slots' names. The caller gets its answer as soon
// as the text is taken, not when it has been said.
class SpeechMethods final : public QObject, protected QDBusContext {
  Q_OBJECT

 public:
  explicit SpeechMethods(SpeechSignals& signals_) : QObject(&signals_), signals_(signals_) {}

 public slots:
  Q_SCRIPTABLE void Speak(const QString& text) {
    if (text.size() > bus::kLongestSpokenText) {
      sendErrorReply(
          bus::kTextTooLong,
          QString("A text to speak holds at most %1 characters.").arg(bus::kLongestSpokenText));
      return;
    }
    emit signals_.textHanded(text);
  }
  // The window closes after the answer has gone.
  Q_SCRIPTABLE void Quit() {
    QMetaObject::invokeMethod(&signals_, &SpeechSignals::quitAsked, Qt::QueuedConnection);
  }

 private:
  SpeechSignals& signals_;
};

}  // namespace

SpeechSignals::SpeechSignals(QObject* parent) : QObject(parent) {
  QDBusConnection session = QDBusConnection::sessionBus();
  onBus_ = session.isConnected();
  if (!onBus_) return;
  dbus_connection_set_max_received_size(static_cast<DBusConnection*>(session.internalPointer()),
                                        kReadAheadLimit);
  // The methods are there before the name that leads to them. The name says
  // who speaks; the signals go out even when another holds it.
  session.registerObject(bus::kPath, bus::kInterface, new SpeechMethods(*this),
                         QDBusConnection::ExportScriptableSlots);
  session.registerService(bus::kService);
}

void SpeechSignals::leave() {
  if (!onBus_) return;
  QDBusConnection session = QDBusConnection::sessionBus();
  session.send(QDBusMessage::createSignal(bus::kPath, bus::kInterface, bus::kClosing));
  // The name is given up by a call that waits for the bus: the signal has
  // gone out before it, and the name before the program ends.
  session.unregisterService(bus::kService);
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
