// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// The hand-off of spoken texts on a session bus of the test's own
// (dbus-run-session): to a speech program that takes Speak, to the
// clipboard for one that does not, and to nobody when none runs.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QtTest>
#include <memory>

#include "support/RecordingClipboard.h"
#include "ui/SpeechHandOff.h"

using namespace zax;

namespace {

// A speech program on the bus, on a connection of its own: it owns the
// speech program's name and, unless `withSpeak` is false (an older speech
// program), takes Speak; unless `answers` is false (a hung one), it answers.
class FakeSpeaker final : public QObject {
  Q_OBJECT

 public:
  explicit FakeSpeaker(bool withSpeak = true, bool answers = true)
      : answers_(answers),
        bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "speaker")) {
    if (withSpeak) {
      bus_.registerObject("/ClipTalk", "org.example.ClipTalk.Speech", this,
                          QDBusConnection::ExportScriptableSlots);
    }
    bus_.registerService("org.example.ClipTalk");
  }
  // The name is given back first, and the bus daemon has let it go when
  // that returns: a connection closed with the name still on it lets it go
  // only once the daemon has seen the close, which a text handed over
  // meanwhile (the next test's) may overtake.
  ~FakeSpeaker() override {
    bus_.unregisterService("org.example.ClipTalk");
    QDBusConnection::disconnectFromBus("speaker");
  }

  QStringList said;

 public slots:
  Q_SCRIPTABLE void Speak(const QString& text, const QDBusMessage& call) {
    said << text;
    if (!answers_) call.setDelayedReply(true);  // and never given
  }

 private:
  bool answers_;
  QDBusConnection bus_;
};

// Every answer the bus owed the program has come and been taken: the bus
// daemon answers a connection's questions in order, and the program takes
// the answers in the order they come.
void answersTaken() {
  QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered("x.y").isValid());
  QCoreApplication::processEvents();
}

}  // namespace

class SpeechHandOffTest : public QObject {
  Q_OBJECT

 private slots:
  void aSpeechProgramOnTheBusIsHandedTheTextAndTheClipboardKept() {
    FakeSpeaker speaker;
    auto clipboard = std::make_unique<RecordingClipboard>();
    RecordingClipboard& copied = *clipboard;
    SpeechHandOff handOff(std::move(clipboard));
    handOff.speechProgramStarted();
    handOff.speak("hi bob");
    handOff.speak("bye bob");
    QTRY_COMPARE(speaker.said, (QStringList{"hi bob", "bye bob"}));
    answersTaken();
    QCOMPARE(copied.text, std::string());
    // A long chat keeps nothing of the bus's answers once they are taken.
    QTRY_VERIFY(handOff.findChildren<QDBusPendingCallWatcher*>().isEmpty());
  }

  void aSpeechProgramWithoutSpeakIsHandedTheClipboard() {
    FakeSpeaker older(false);
    auto clipboard = std::make_unique<RecordingClipboard>();
    RecordingClipboard& copied = *clipboard;
    SpeechHandOff handOff(std::move(clipboard));
    handOff.speak("hi bob");
    QTRY_COMPARE(copied.text, std::string("hi bob"));
  }

  // One that takes Speak but never answers holds a text for the bound, not
  // for D-Bus's own 25 s: then the text goes to the clipboard.
  void aSpeechProgramThatDoesNotAnswerIsHandedTheClipboardAfterTheBound() {
    FakeSpeaker hung(true, false);
    auto clipboard = std::make_unique<RecordingClipboard>();
    RecordingClipboard& copied = *clipboard;
    SpeechHandOff handOff(std::move(clipboard));
    QElapsedTimer waited;
    waited.start();
    handOff.speak("hi bob");
    QTRY_COMPARE_WITH_TIMEOUT(copied.text, std::string("hi bob"), 4 * kSpeakAnswerWaitMs);
    QVERIFY(waited.elapsed() >= kSpeakAnswerWaitMs * 9 / 10);
    QCOMPARE(hung.said, QStringList{"hi bob"});
  }

  void withNoSpeechProgramTheClipboardIsLeftAlone() {
    auto clipboard = std::make_unique<RecordingClipboard>();
    RecordingClipboard& copied = *clipboard;
    copied.text = "the user's own words";
    SpeechHandOff handOff(std::move(clipboard));
    handOff.speak("hi bob");
    answersTaken();
    QCOMPARE(copied.text, std::string("the user's own words"));
  }

  // The speech program just started is not on the bus yet: the text waits
  // for it instead of going to the clipboard. One that never comes on the
  // bus (an outside program that takes texts from the clipboard) is handed
  // the text there once the wait is over.
  void aTextWaitsForTheSpeechProgramJustStarted() {
    for (const bool comesOnTheBus : {true, false}) {
      auto clipboard = std::make_unique<RecordingClipboard>();
      RecordingClipboard& copied = *clipboard;
      SpeechHandOff handOff(std::move(clipboard));
      handOff.speechProgramStarted();
      handOff.speak("hello, i am omni zax.");
      answersTaken();
      QCOMPARE(copied.text, std::string());
      if (comesOnTheBus) {
        FakeSpeaker speaker;
        QTRY_COMPARE(speaker.said, QStringList{"hello, i am omni zax."});
        QCOMPARE(copied.text, std::string());
      } else {
        QTRY_COMPARE_WITH_TIMEOUT(copied.text, std::string("hello, i am omni zax."), 8000);
      }
    }
  }
};

QTEST_MAIN(SpeechHandOffTest)
#include "SpeechHandOff_dbustest.moc"
