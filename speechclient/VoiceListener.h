#pragma once
// The speech program's voice, as its signals on the session D-Bus tell it
// (speech/README.md): when a text's sound starts, each word as it is heard,
// when the sound has ended, and when the speech program leaves the bus.
// Only the owner of the speech program's bus name is heard: any program on
// the bus can send signals of the same names. The signals arrive as events
// on the listener's thread; nothing here ever waits on the bus. Without a
// session bus it hears nothing.

#include <QDBusMessage>
#include <QObject>
#include <QString>

namespace zax {

class VoiceListener final : public QObject {
  Q_OBJECT

 public:
  /// Listens on the session bus, when there is one.
  explicit VoiceListener(QObject* parent = nullptr);

  /// Whether the session bus was reached.
  bool onBus() const { return onBus_; }

  /// The unique bus name of the speech program heard; empty while the
  /// speech program's name has no owner (or its owner is not known yet).
  const QString& speaker() const { return speaker_; }

 signals:
  /// The sound of `utterance` begins to be heard.
  void soundStarted(unsigned utterance);
  /// A word of `utterance` begins to be heard.
  void wordHeard(unsigned utterance);
  /// The sound of `utterance` has ended; `cutOff` when it was cut short.
  void soundEnded(unsigned utterance, bool cutOff);
  /// The speech program left the session bus.
  void speechProgramGone();

 private slots:
  // QtDBus hands remote signals only to slots named by their signatures;
  // the message last tells who sent it.
  void takeSoundStarted(uint utterance, const QDBusMessage& message);
  void takeWordHeard(uint utterance, uint charOffset, uint charLength, const QDBusMessage& message);
  void takeSoundEnded(uint utterance, bool cutOff, const QDBusMessage& message);

 private:
  void ownerChanged(const QString& oldOwner, const QString& newOwner);
  bool fromSpeaker(const QDBusMessage& message) const;

  bool onBus_ = false;
  bool ownerChangeSeen_ = false;  // the owner asked for at the start is out of date
  QString speaker_;
};

}  // namespace zax
