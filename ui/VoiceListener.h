#pragma once
// The speech program's voice, as its signals on the session D-Bus tell it
// (speech/README.md): when a text's sound starts, each word as it is heard,
// when the sound has ended, and when the speech program leaves the bus.
// The signals arrive as events on the listener's thread; nothing here ever
// waits on the bus. Without a session bus it hears nothing.

#include <QObject>

namespace zax {

class VoiceListener final : public QObject {
  Q_OBJECT

 public:
  /// Listens on the session bus, when there is one.
  explicit VoiceListener(QObject* parent = nullptr);

  /// Whether the session bus was reached.
  bool onBus() const { return onBus_; }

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
  // QtDBus hands remote signals only to slots named by their signatures.
  void takeSoundStarted(uint utterance);
  void takeWordHeard(uint utterance, uint charOffset, uint charLength);
  void takeSoundEnded(uint utterance, bool cutOff);

 private:
  bool onBus_ = false;
};

}  // namespace zax
