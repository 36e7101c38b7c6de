// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// The hand-off of spoken texts on a desktop without a session bus: texts go
// to the clipboard only while a speech program was started, and asking the
// speech program to quit is refused at once, so that Exit types its keys
// and ends on time.

#include <QCoreApplication>
#include <QtTest>
#include <memory>
#include <optional>

#include "speechclient/SpeechHandOff.h"
#include "support/RecordingClipboard.h"

using namespace zax;

class SpeechHandOffWithoutBusTest : public QObject {
  Q_OBJECT

 private slots:
  void textsGoToTheClipboardOnlyForAStartedSpeechProgram() {
    auto clipboard = std::make_unique<RecordingClipboard>();
    RecordingClipboard& copied = *clipboard;
    copied.text = "the user's own words";
    SpeechHandOff handOff(std::move(clipboard));
    handOff.speak("hi bob");
    QCOMPARE(copied.text, std::string("the user's own words"));
    handOff.speechProgramStarted();
    handOff.speak("hi bob");
    QCOMPARE(copied.text, std::string("hi bob"));
  }

  void quitIsRefusedAtOnce() {
    SpeechHandOff handOff(std::make_unique<RecordingClipboard>());
    QVERIFY(!handOff.speechProgramAnswers());
    std::optional<QuitOutcome> told;
    handOff.quitSpeechProgram([&told](QuitOutcome outcome) { told = outcome; });
    QVERIFY(told.has_value());
    QVERIFY(*told == QuitOutcome::refused);
  }
};

int main(int argc, char** argv) {
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/omnizax-no-bus");
  QCoreApplication application(argc, argv);
  SpeechHandOffWithoutBusTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SpeechHandOffWithoutBus_qtest.moc"
