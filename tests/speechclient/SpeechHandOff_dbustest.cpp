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
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "speechclient/SpeechHandOff.h"
#include "support/RecordingClipboard.h"

using namespace zax;

namespace {

// A speech program on the bus, on a connection of its own: it owns the
// speech program's name and, unless `withMethods` is false (an older speech
// program), takes Speak and Quit; unless `answers` is false (a hung one), it
// answers. Asked to quit, it closes by choice unless told to stay.
class FakeSpeaker final : public QObject {
  Q_OBJECT

 public:
  explicit FakeSpeaker(bool withMethods = true, bool answers = true)
      : answers_(answers),
        name_(QString("speaker %1").arg(++made_)),
        bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_)) {
    if (withMethods) {
      bus_->registerObject("/ClipTalk", "org.example.ClipTalk.Speech", this,
                           QDBusConnection::ExportScriptableSlots);
    }
    bus_->registerService("org.example.ClipTalk");
  }
  /// It closes as the speech program does: it says so, then gives up its name.
  void closeByChoice() {
    bus_->send(QDBusMessage::createSignal("/ClipTalk", "org.example.ClipTalk.Speech", "Closing"));
    bus_->unregisterService("org.example.ClipTalk");
  }
  /// It is killed: its connection, and its name with it, is gone at once.
  void die() {
    bus_.reset();  // the connection closes with its last holder
    QDBusConnection::disconnectFromBus(name_);
  }
  // The name is given back first, and the bus daemon has let it go when
  // that returns: a connection closed with the name still on it lets it go
  // only once the daemon has seen the close, which a text handed over
  // meanwhile (the next test's) may overtake.
  ~FakeSpeaker() override {
    if (bus_) bus_->unregisterService("org.example.ClipTalk");
    die();
  }

  QStringList said;
  bool staysOnQuit = false;

 public slots:
  Q_SCRIPTABLE void Speak(const QString& text, const QDBusMessage& call) {
    said << text;
    if (!answers_) call.setDelayedReply(true);  // and never given
  }
  Q_SCRIPTABLE void Quit() {
    if (!staysOnQuit) QTimer::singleShot(0, this, &FakeSpeaker::closeByChoice);
  }

 private:
  bool answers_;
  static inline int made_ = 0;
  QString name_;
  std::optional<QDBusConnection> bus_;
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

  // Exit asks the speech program to quit and learns when it has gone; one
  // without Quit, or none at all, refuses (its keys are typed instead), and
  // one that takes it but stays is waited for no longer than a bound.
  void quitIsAskedAndItsOutcomeTold() {
    struct Row {
      const char* name;
      bool speaker;
      bool withMethods;
      bool stays;
      QuitOutcome outcome;
    };
    const Row rows[] = {
        {"ours", true, true, false, QuitOutcome::closed},
        {"an older one, without Quit", true, false, false, QuitOutcome::refused},
        {"none at all", false, false, false, QuitOutcome::refused},
        {"one that stays", true, true, true, QuitOutcome::timedOut},
    };
    for (const Row& row : rows) {
      std::unique_ptr<FakeSpeaker> speaker;
      if (row.speaker) speaker = std::make_unique<FakeSpeaker>(row.withMethods);
      if (speaker) speaker->staysOnQuit = row.stays;
      SpeechHandOff handOff(std::make_unique<RecordingClipboard>());
      std::optional<QuitOutcome> told;
      QElapsedTimer clock;
      clock.start();
      handOff.quitSpeechProgram([&told](QuitOutcome outcome) { told = outcome; });
      QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 5000);
      QVERIFY2(*told == row.outcome, row.name);
      // A timer of the event loop may run a twentieth early.
      if (row.stays) QVERIFY2(clock.elapsed() >= kQuitWaitMs * 19 / 20, row.name);
    }
  }

  // A speech program that went away without closing (killed) is started
  // again at the next text, which it is then handed, three times a
  // session; one that closed by choice is not.
  void aSpeechProgramThatDiedIsStartedAgainAtTheNextTextThreeTimes() {
    std::vector<std::unique_ptr<FakeSpeaker>> speakers;
    speakers.push_back(std::make_unique<FakeSpeaker>());
    SpeechHandOff handOff(std::make_unique<RecordingClipboard>());
    handOff.restartWith([&speakers] {
      speakers.push_back(std::make_unique<FakeSpeaker>());
      return true;
    });
    handOff.speak("hi");
    QTRY_COMPARE(speakers.back()->said, QStringList{"hi"});
    for (int death = 1; death <= 4; ++death) {
      speakers.back()->die();
      answersTaken();
      QTest::qWait(100);  // the bus tells the name's owner has gone
      handOff.speak("again");
      const std::size_t expected = std::min(death, kMostSpeechProgramRestarts) + 1;
      QTRY_COMPARE(speakers.size(), expected);
      if (death <= kMostSpeechProgramRestarts) {
        QTRY_COMPARE(speakers.back()->said, QStringList{"again"});
      }
    }

    std::vector<std::unique_ptr<FakeSpeaker>> others;
    others.push_back(std::make_unique<FakeSpeaker>());
    SpeechHandOff another(std::make_unique<RecordingClipboard>());
    int restarts = 0;
    another.restartWith([&restarts] { return ++restarts, false; });
    another.speak("hi");
    QTRY_COMPARE(others.back()->said, QStringList{"hi"});
    others.back()->closeByChoice();
    QTest::qWait(200);
    another.speak("again");
    answersTaken();
    QCOMPARE(restarts, 0);
  }
};

QTEST_MAIN(SpeechHandOffTest)
#include "SpeechHandOff_dbustest.moc"
