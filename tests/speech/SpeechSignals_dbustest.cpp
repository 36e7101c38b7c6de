// The speech program on a session bus of the test's own (dbus-run-session):
// its signals heard, and its Speak method called, by another connection as
// any other program would, by the names the speech program's README gives.

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QGuiApplication>
#include <QLabel>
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
};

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
};

}  // namespace cliptalk

QTEST_MAIN(cliptalk::SpeechSignalsTest)
#include "SpeechSignals_dbustest.moc"
