// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// The chat program's kept ticks are in its settings file the moment they
// are turned over: a program killed right after a change has kept it.

#include <QTemporaryDir>

#include "support/KilledChild.h"
#include "ui/DesktopFixture.h"

using namespace zax;
using namespace zax::test;

namespace {

// The menu's ticks kept between runs, each with its setting.
struct KeptTick {
  const char* item;
  const Kept<bool>& setting;
};
const KeptTick kKeptTicks[] = {
    {"MenuLipSync", kept::lipsFollowVoice},
    {"MenuPlayMusic", kept::playMusic},
    {"MenuScreenReader", kept::screenReaderSpeaksReplies},
};

QString settingsFileIn(const std::filesystem::path& folder) {
  return QString::fromStdString((folder / "omnizax.conf").string());
}

// The child: a chat with every kept tick turned over, then killed.
[[noreturn]] void turnEveryKeptTickOverAndDie(const std::filesystem::path& folder) {
  DesktopFixture fixture(settingsFileIn(folder));
  fixture.startChat();
  for (const KeptTick& tick : kKeptTicks) fixture.menuItem(tick.item)->trigger();
  dieAtOnce();
}

}  // namespace

class ProgramSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void aKeptTickOutlivesAKillRightAfterItIsTurnedOver() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(runKilledChild(folder.path().toStdString()));
    const QString settings = settingsFileIn(folder.path().toStdString());
    DesktopFixture nextRun(settings);
    nextRun.startChat();
    for (const KeptTick& tick : kKeptTicks) {
      QVERIFY2(ProgramSettings(settings).get(tick.setting) == !tick.setting.initially, tick.item);
      QVERIFY2(nextRun.menuItem(tick.item)->isChecked() == !tick.setting.initially, tick.item);
    }
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (const auto folder = killedChildFolder(); !folder.empty()) turnEveryKeptTickOverAndDie(folder);
  ProgramSettingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ProgramSettings_qtest.moc"
