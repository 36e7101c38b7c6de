// The voice listener on a session bus of the test's own (dbus-run-session),
// hearing a speaker that owns the speech program's name and sends the
// signals the speech program's README names, deaf to any other sender, and
// noticing when that speaker leaves the bus.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "speechclient/VoiceListener.h"

using namespace zax;

namespace {

QDBusMessage signal(const char* name) {
  return QDBusMessage::createSignal("/ClipTalk", "org.example.ClipTalk.Speech", name);
}

// Everything `connection` sent before has reached the bus daemon and gone
// on from there: the daemon takes a connection's messages in order, and
// answers this question after them.
void throughTheBus(const QDBusConnection& connection) {
  QVERIFY(connection.interface()->isServiceRegistered("org.freedesktop.DBus").value());
}

}  // namespace

class VoiceListenerTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test begins with nobody on the speech program's name.
  void cleanup() {
    for (const char* name : {"speaker", "intruder", "again", "early"}) {
      QDBusConnection::disconnectFromBus(name);
    }
    QTRY_VERIFY(
        !QDBusConnection::sessionBus().interface()->isServiceRegistered("org.example.ClipTalk"));
  }

  void onlyTheSpeechProgramIsHeardAndItsLeavingNoticed() {
    VoiceListener listener;
    QVERIFY(listener.onBus());
    throughTheBus(QDBusConnection::sessionBus());  // the listener's match rules are in
    QSignalSpy started(&listener, &VoiceListener::soundStarted);
    QSignalSpy words(&listener, &VoiceListener::wordHeard);
    QSignalSpy ended(&listener, &VoiceListener::soundEnded);
    QSignalSpy gone(&listener, &VoiceListener::speechProgramGone);

    // A connection ends once disconnected and no longer held.
    auto speaker = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "speaker"));
    QVERIFY(speaker->registerService("org.example.ClipTalk"));
    QTRY_COMPARE(listener.speaker(), speaker->baseService());

    // Any other program may send the same signals, to all or to the
    // listener alone: they are not the speech program's voice.
    QDBusConnection intruder =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "intruder");
    QVERIFY(intruder.send(signal("SoundStarted") << 999u));
    QVERIFY(intruder.send(signal("WordHeard") << 999u << 0u << 5u));
    QVERIFY(intruder.send(
        QDBusMessage::createTargetedSignal(QDBusConnection::sessionBus().baseService(), "/ClipTalk",
                                           "org.example.ClipTalk.Speech", "SoundStarted")
        << 998u));
    throughTheBus(intruder);

    QVERIFY(speaker->send(signal("SoundStarted") << 9u));
    QVERIFY(speaker->send(signal("WordHeard") << 9u << 0u << 5u));
    QVERIFY(speaker->send(signal("SoundEnded") << 9u << true));
    // Another interface's signal of the same name is no voice.
    QVERIFY(speaker->send(
        QDBusMessage::createSignal("/ClipTalk", "org.example.Other", "SoundStarted") << 10u));
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().toUInt(), 9u);
    QCOMPARE(words.count(), 1);
    QCOMPARE(ended.first(), (QVariantList{9u, true}));
    QCOMPARE(gone.count(), 0);

    speaker.reset();
    QDBusConnection::disconnectFromBus("speaker");
    QTRY_COMPARE(gone.count(), 1);
    QVERIFY(listener.speaker().isEmpty());

    // A speech program started anew is heard, under its own name.
    QDBusConnection again = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "again");
    QVERIFY(again.registerService("org.example.ClipTalk"));
    QTRY_COMPARE(listener.speaker(), again.baseService());
    QVERIFY(again.send(signal("SoundStarted") << 11u));
    QTRY_COMPARE(started.count(), 2);
    QCOMPARE(started.last().first().toUInt(), 11u);
  }

  // A speech program already on the bus when the listener begins is known
  // from the start.
  void aSpeechProgramAlreadyThereIsHeard() {
    QDBusConnection speaker = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "early");
    QVERIFY(speaker.registerService("org.example.ClipTalk"));
    VoiceListener listener;
    QSignalSpy started(&listener, &VoiceListener::soundStarted);
    QTRY_COMPARE(listener.speaker(), speaker.baseService());
    QVERIFY(speaker.send(signal("SoundStarted") << 5u));
    QTRY_COMPARE(started.count(), 1);
  }
};

QTEST_MAIN(VoiceListenerTest)
#include "VoiceListener_dbustest.moc"
