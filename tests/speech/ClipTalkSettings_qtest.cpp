// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// The speech program's voice is in its settings file the moment the user
// sets it: a speech program killed right after a change has kept it.

#include <QApplication>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include "ClipTalkSettings.h"
#include "ClipTalkWindow.h"
#include "WavFileSink.h"
#include "support/KilledChild.h"

namespace cliptalk {
namespace {

using zax::test::dieAtOnce;

QString settingsFileIn(const std::filesystem::path& folder) {
  return QString::fromStdString((folder / "cliptalk.conf").string());
}

/// The speech program's window on `settings`, speaking into WAV files.
struct SpeakerWindow {
  explicit SpeakerWindow(const std::filesystem::path& folder)
      : settings(settingsFileIn(folder)),
        engine(std::make_unique<WavFileSink>(folder / "said"), nullptr, nullptr),
        window(engine, settings) {}
  QSlider& slider(const char* name) { return *window.findChild<QSlider*>(name); }

  zax::KeptSettings settings;
  SpeechEngine engine;
  ClipTalkWindow window;
};

// The child: the rate set from the keyboard, the volume dragged, then killed.
[[noreturn]] void setTheVoiceAndDie(const std::filesystem::path& folder) {
  SpeakerWindow speaker(folder);
  speaker.window.show();
  QTest::keyClick(&speaker.slider("rateSlider"), Qt::Key_PageUp);
  QSlider& volume = speaker.slider("volumeSlider");
  volume.setSliderDown(true);
  volume.setValue(40);
  volume.setValue(30);
  volume.setSliderDown(false);
  dieAtOnce();
}

}  // namespace

class ClipTalkSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void theVoiceOutlivesAKillRightAfterItIsSet() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(zax::test::runKilledChild(folder.path().toStdString()));
    const Voice standard;
    const int rate = standard.wordsPerMinute + (450 - 80) / 10;  // one page up
    zax::KeptSettings kept(settingsFileIn(folder.path().toStdString()));
    QCOMPARE(kept.get(kept::rate), rate);
    QCOMPARE(kept.get(kept::volume), 30);
    SpeakerWindow nextRun(folder.path().toStdString());
    QCOMPARE(nextRun.window.voice().wordsPerMinute, rate);
    QCOMPARE(nextRun.window.voice().volume, 30);
  }

  // A drag passes many values; only the one let go of is written.
  void aDragIsKeptWhereItEnds() {
    QTemporaryDir folder;
    SpeakerWindow speaker(folder.path().toStdString());
    QSlider& rate = speaker.slider("rateSlider");
    rate.setSliderDown(true);
    rate.setValue(300);
    QCOMPARE(zax::KeptSettings(speaker.settings.filePath()).get(kept::rate),
             Voice{}.wordsPerMinute);
    rate.setValue(320);
    rate.setSliderDown(false);
    QCOMPARE(zax::KeptSettings(speaker.settings.filePath()).get(kept::rate), 320);
  }
};

}  // namespace cliptalk

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (const auto folder = zax::test::killedChildFolder(); !folder.empty()) {
    cliptalk::setTheVoiceAndDie(folder);
  }
  cliptalk::ClipTalkSettingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ClipTalkSettings_qtest.moc"
