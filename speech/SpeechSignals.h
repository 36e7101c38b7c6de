#pragma once
// The speech program on the session D-Bus (see SpeechBus.h): it tells what
// its listener hears (each utterance's start, its words and its end) and
// takes texts to speak from other programs. Without a session bus it tells
// nobody and takes nothing.

#include <QObject>
#include <QString>

#include "SoundEvents.h"

namespace cliptalk {

class SpeechSignals final : public QObject {
  Q_OBJECT

 public:
  /// Takes the speech program's name on the session bus, when there is one,
  /// and offers its Speak method there.
  explicit SpeechSignals(QObject* parent = nullptr);

  /// Whether the session bus was reached.
  bool onBus() const { return onBus_; }

  /// Sends `event` as its signal. Callable from any thread: the signal is
  /// sent from this object's thread.
  void announce(const SoundEvent& event);

  /// The program closes by choice: tells so (Closing), then gives up its
  /// name, before it returns.
  void leave();

 signals:
  /// A program handed `text` over the bus to be spoken (its Speak call has
  /// been answered already). A text longer than bus::kLongestSpokenText is
  /// refused instead, with bus::kTextTooLong.
  void textHanded(const QString& text);
  /// A program asked the speech program to close (Quit, answered already).
  void quitAsked();

 private:
  void send(const SoundEvent& event);

  bool onBus_ = false;
};

}  // namespace cliptalk
