#include "speechclient/VoiceListener.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

#include "base/SpeechBus.h"

namespace zax {

namespace bus = cliptalk::bus;

VoiceListener::VoiceListener(QObject* parent) : QObject(parent) {
  QDBusConnection session = QDBusConnection::sessionBus();
  onBus_ = session.isConnected();
  if (!onBus_) return;
  // The signals are taken from any sender and checked against the name's
  // owner here. (QtDBus filters by a name given to connect() too, but asks
  // the bus for its owner while connect() waits.) The owner is followed as
  // it changes, and asked for once without waiting: the changes are watched
  // before the question goes out, so the answers come in the order of what
  // happened.
  auto* watcher = new QDBusServiceWatcher(bus::kService, session,
                                          QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString& oldOwner, const QString& newOwner) {
            ownerChanged(oldOwner, newOwner);
          });
  const QString anySender;
  session.connect(anySender, bus::kPath, bus::kInterface, bus::kSoundStarted, this,
                  SLOT(takeSoundStarted(uint, QDBusMessage)));
  session.connect(anySender, bus::kPath, bus::kInterface, bus::kWordHeard, this,
                  SLOT(takeWordHeard(uint, uint, uint, QDBusMessage)));
  session.connect(anySender, bus::kPath, bus::kInterface, bus::kSoundEnded, this,
                  SLOT(takeSoundEnded(uint, bool, QDBusMessage)));
  QDBusMessage ask = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "GetNameOwner");
  ask << QString(bus::kService);
  auto* answer = new QDBusPendingCallWatcher(session.asyncCall(ask), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<QString> owner = *call;
    // No owner is an error answer; a change seen meanwhile is newer news.
    if (!ownerChangeSeen_ && owner.isValid()) speaker_ = owner.value();
  });
}

void VoiceListener::ownerChanged(const QString& oldOwner, const QString& newOwner) {
  ownerChangeSeen_ = true;
  speaker_ = newOwner;
  // The voice of a speech program that left (or was replaced) has ended with it.
  if (!oldOwner.isEmpty()) emit speechProgramGone();
}

bool VoiceListener::fromSpeaker(const QDBusMessage& message) const {
  return !speaker_.isEmpty() && message.service() == speaker_;
}

void VoiceListener::takeSoundStarted(uint utterance, const QDBusMessage& message) {
  if (fromSpeaker(message)) emit soundStarted(utterance);
}

void VoiceListener::takeWordHeard(uint utterance, uint, uint, const QDBusMessage& message) {
  if (fromSpeaker(message)) emit wordHeard(utterance);
}

void VoiceListener::takeSoundEnded(uint utterance, bool cutOff, const QDBusMessage& message) {
  if (fromSpeaker(message)) emit soundEnded(utterance, cutOff);
}

}  // namespace zax
