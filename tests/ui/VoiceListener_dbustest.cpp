// The voice listener on a session bus of the test's own (dbus-run-session),
// hearing a speaker that sends the signals the speech program's README
// names, and noticing when that speaker leaves the bus.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

#include "ui/VoiceListener.h"

using namespace zax;

class VoiceListenerTest : public QObject {
  Q_OBJECT

 private slots:
  void theSpeechProgramsSignalsAndItsLeavingAreHeard() {
    VoiceListener listener;
    QVERIFY(listener.onBus());
    QSignalSpy started(&listener, &VoiceListener::soundStarted);
    QSignalSpy words(&listener, &VoiceListener::wordHeard);
    QSignalSpy ended(&listener, &VoiceListener::soundEnded);
    QSignalSpy gone(&listener, &VoiceListener::speechProgramGone);

    {
      QDBusConnection speaker =
          QDBusConnection::connectToBus(QDBusConnection::SessionBus, "speaker");
      QVERIFY(speaker.registerService("org.example.ClipTalk"));
      auto signal = [](const char* name) {
        return QDBusMessage::createSignal("/ClipTalk", "org.example.ClipTalk.Speech", name);
      };
      // The listener's match rules reach the bus without a wait: give them a moment.
      QTest::qWait(200);
      QVERIFY(speaker.send(signal("SoundStarted") << 9u));
      QVERIFY(speaker.send(signal("WordHeard") << 9u << 0u << 5u));
      QVERIFY(speaker.send(signal("SoundEnded") << 9u << true));
      // Another interface's signal of the same name is no voice.
      QVERIFY(speaker.send(
          QDBusMessage::createSignal("/ClipTalk", "org.example.Other", "SoundStarted") << 10u));
    }
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().toUInt(), 9u);
    QCOMPARE(words.count(), 1);
    QCOMPARE(ended.first(), (QVariantList{9u, true}));
    QCOMPARE(gone.count(), 0);

    QDBusConnection::disconnectFromBus("speaker");
    QTRY_COMPARE(gone.count(), 1);
  }
};

QTEST_MAIN(VoiceListenerTest)
#include "VoiceListener_dbustest.moc"
