// The speech program's signals on a session bus of the test's own
// (dbus-run-session), heard by another connection as any listener would,
// by the names the speech program's README gives.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>
#include <thread>

#include "SpeechSignals.h"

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
};

}  // namespace cliptalk

QTEST_MAIN(cliptalk::SpeechSignalsTest)
#include "SpeechSignals_dbustest.moc"
