// The speech program on a session bus of the test's own (dbus-run-session):
// its signals heard, and its Speak method called, by another connection as
// any other program would, by the names the speech program's README gives.

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ClipTalkWindow.h"
#include "Dictionary.h"
#include "SpeechSignals.h"
#include "WavFileSink.h"
#include "support/TempFolder.h"

namespace cliptalk {

// What a listener on the bus hears, in order.
class BusEar final : public QObject {
  Q_OBJECT

 public:
  QStringList heard;

 public slots:
  void soundStarted(uint utterance) { heard << QString("started %1").arg(utterance); }
  void wordHeard(uint utterance, uint offset, uint length) {
    heard << QString("word %1 %2 %3").arg(utterance).arg(offset).arg(length);
  }
  void soundEnded(uint utterance, bool cutOff) {
    heard << QString("ended %1 %2").arg(utterance).arg(cutOff ? "cut off" : "whole");
  }
  void closing() { heard << "closing"; }
};

QDBusMessage speakCall(const QString& text) {
  QDBusMessage speak = QDBusMessage::createMethodCall("org.example.ClipTalk", "/ClipTalk",
                                                      "org.example.ClipTalk.Speech", "Speak");
  speak << text;
  return speak;
}

class SpeechSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void whatIsHeardIsToldOnTheSessionBus() {
    SpeechSignals speaker;
    QVERIFY(speaker.onBus());
    QDBusConnection listener =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "listener");
    QVERIFY(listener.interface()->isServiceRegistered("org.example.ClipTalk"));

    BusEar ear;
    const char* path = "/ClipTalk";
    const char* interface = "org.example.ClipTalk.Speech";
    QVERIFY(listener.connect("org.example.ClipTalk", path, interface, "SoundStarted", &ear,
                             SLOT(soundStarted(uint))));
    QVERIFY(listener.connect("org.example.ClipTalk", path, interface, "WordHeard", &ear,
                             SLOT(wordHeard(uint, uint, uint))));
    QVERIFY(listener.connect("org.example.ClipTalk", path, interface, "SoundEnded", &ear,
                             SLOT(soundEnded(uint, bool))));

    // The speaking thread tells; the signals go out in the order told.
    std::thread speaking([&speaker] {
      using Kind = SoundEvent::Kind;
      speaker.announce({Kind::started, 3});
      speaker.announce({Kind::word, 3, 0, 5});
      speaker.announce({Kind::word, 3, 6, 2});
      speaker.announce({Kind::ended, 3, 0, 0, true});
    });
    speaking.join();
    QTRY_COMPARE(ear.heard,
                 QStringList({"started 3", "word 3 0 5", "word 3 6 2", "ended 3 cut off"}));
  }

  // Speak, wired as the program wires it: the text is spoken as a clipboard
  // text is (its dictionary, its label, its word events), and whatever the
  // user had copied stays on the clipboard.
  void aTextHandedOverTheBusIsSpokenAndTheClipboardKept() {
    zax::test::TempFolder folder;
    Dictionary dictionary;
    dictionary.set("ZAX", "zacks");
    QVERIFY(!saveDictionary(folder / "dictionary.txt", dictionary));
    WatchedDictionary watched(folder / "dictionary.txt");
    SpeechSignals speaker;
    SpeechEngine engine(
        std::make_unique<WavFileSink>(folder / "said"), nullptr,
        [&watched](std::string_view text) { return watched.current().apply(text); },
        [&speaker](const SoundEvent& event) { speaker.announce(event); });
    QGuiApplication::clipboard()->setText("the user's own words");  // before the window listens
    zax::KeptSettings settings(QString::fromStdString((folder / "cliptalk.conf").string()));
    ClipTalkWindow window(engine, settings);
    connect(&speaker, &SpeechSignals::textHanded, &window, &ClipTalkWindow::speak);

    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "caller");
    BusEar ear;
    QVERIFY(caller.connect("org.example.ClipTalk", "/ClipTalk", "org.example.ClipTalk.Speech",
                           "SoundEnded", &ear, SLOT(soundEnded(uint, bool))));
    QVERIFY(caller.connect("org.example.ClipTalk", "/ClipTalk", "org.example.ClipTalk.Speech",
                           "WordHeard", &ear, SLOT(wordHeard(uint, uint, uint))));
    QDBusMessage speak = QDBusMessage::createMethodCall("org.example.ClipTalk", "/ClipTalk",
                                                        "org.example.ClipTalk.Speech", "Speak");
    speak << QString("hi zax");
    const QDBusPendingCall answer = caller.asyncCall(speak);
    QTRY_VERIFY(answer.isFinished());
    QVERIFY2(!answer.isError(), qPrintable(answer.error().message()));

    const auto said = folder / "said" / "utterance-001.txt";
    QTRY_VERIFY(std::filesystem::exists(said));
    std::ifstream in(said);
    QCOMPARE(std::string(std::istreambuf_iterator<char>(in), {}), std::string("hi zacks"));
    QCOMPARE(window.findChild<QLabel*>("lastText")->text(), QString("hi zax"));
    QTRY_COMPARE_WITH_TIMEOUT(ear.heard.size(), 3, 10000);
    const QString n = ear.heard.last().section(' ', 1, 1);  // the utterance's number
    QCOMPARE(ear.heard,
             QStringList({"word " + n + " 0 2", "word " + n + " 3 5", "ended " + n + " whole"}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("the user's own words"));

    // A text that is not a string is refused and says nothing.
    QDBusMessage wrong = QDBusMessage::createMethodCall("org.example.ClipTalk", "/ClipTalk",
                                                        "org.example.ClipTalk.Speech", "Speak");
    wrong << 7u;
    const QDBusPendingCall refused = caller.asyncCall(wrong);
    QTRY_VERIFY(refused.isFinished());
    QVERIFY(refused.isError());
    engine.waitUntilQuiet();
    QVERIFY(!std::filesystem::exists(folder / "said" / "utterance-002.txt"));
  }

  // A text longer than Speak takes is refused with its own error, and the
  // program answers the next call: a call of 64 MiB once left it deaf.
  void aTextPastTheBoundIsRefusedAndTheNextCallAnswered() {
    SpeechSignals speaker;
    QStringList handed;
    connect(&speaker, &SpeechSignals::textHanded, this, [&handed](const QString& text) {
      handed << text.left(10) + QString::number(text.size());
    });
    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "long");
    struct Row {
      const char* name;
      int characters;
      bool taken;
    };
    const Row rows[] = {
        {"as long as a text may be", 65'536, true},
        {"one character more", 65'537, false},
        {"64 MiB", 64 << 20, false},
        {"a short one after it", 5, true},
    };
    for (const Row& row : rows) {
      // Answered by this process's event loop, as the test waits.
      const QDBusPendingCall call = caller.asyncCall(speakCall(QString(row.characters, 'a')));
      QTRY_VERIFY_WITH_TIMEOUT(call.isFinished(), 30000);
      const QDBusMessage answer = call.reply();
      if (row.taken) {
        QVERIFY2(answer.type() == QDBusMessage::ReplyMessage,
                 qPrintable(QString(row.name) + ": " + answer.errorName()));
      } else {
        QCOMPARE(answer.errorName(), QString("org.example.ClipTalk.Error.TextTooLong"));
      }
    }
    QCOMPARE(handed, QStringList({"aaaaaaaaaa65536", "aaaaa5"}));
  }

  // Quit is answered, and then the program is asked to close; it tells so
  // (Closing) and gives up its name as it leaves.
  void quitAsksTheProgramToCloseAndItSaysSoAsItLeaves() {
    SpeechSignals speaker;
    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "quit");
    BusEar ear;
    QVERIFY(caller.connect("org.example.ClipTalk", "/ClipTalk", "org.example.ClipTalk.Speech",
                           "Closing", &ear, SLOT(closing())));
    QSignalSpy asked(&speaker, &SpeechSignals::quitAsked);
    const QDBusPendingCall quit = caller.asyncCall(QDBusMessage::createMethodCall(
        "org.example.ClipTalk", "/ClipTalk", "org.example.ClipTalk.Speech", "Quit"));
    QTRY_VERIFY(quit.isFinished());
    QVERIFY2(!quit.isError(), qPrintable(quit.error().message()));
    QTRY_COMPARE(asked.count(), 1);
    speaker.leave();
    QVERIFY(!caller.interface()->isServiceRegistered("org.example.ClipTalk").value());
    QTRY_COMPARE(ear.heard, QStringList{"closing"});
  }
};

}  // namespace cliptalk

QTEST_MAIN(cliptalk::SpeechSignalsTest)
#include "SpeechSignals_dbustest.moc"
