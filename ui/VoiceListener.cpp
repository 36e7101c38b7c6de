#include "ui/VoiceListener.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

#include "base/SpeechBus.h"

namespace zax {

namespace bus = cliptalk::bus;

VoiceListener::VoiceListener(QObject* parent) : QObject(parent) {
  QDBusConnection session = QDBusConnection::sessionBus();
  onBus_ = session.isConnected();
  if (!onBus_) return;
  // From any sender: asking the bus who owns the speech program's name
  // would be a call that waits for its answer.
  const QString anySender;
  session.connect(anySender, bus::kPath, bus::kInterface, bus::kSoundStarted, this,
                  SLOT(takeSoundStarted(uint)));
  session.connect(anySender, bus::kPath, bus::kInterface, bus::kWordHeard, this,
                  SLOT(takeWordHeard(uint, uint, uint)));
  session.connect(anySender, bus::kPath, bus::kInterface, bus::kSoundEnded, this,
                  SLOT(takeSoundEnded(uint, bool)));
  auto* watcher = new QDBusServiceWatcher(bus::kService, session,
                                          QDBusServiceWatcher::WatchForUnregistration, this);
  connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
          &VoiceListener::speechProgramGone);
}

void VoiceListener::takeSoundStarted(uint utterance) { emit soundStarted(utterance); }

void VoiceListener::takeWordHeard(uint utterance, uint, uint) { emit wordHeard(utterance); }

void VoiceListener::takeSoundEnded(uint utterance, bool cutOff) {
  emit soundEnded(utterance, cutOff);
}

}  // namespace zax
