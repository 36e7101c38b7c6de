// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
// The chat window's "Play Music" tick: while it is off no window starts a
// piece, turning it off ends the piece that plays, and the choice is kept
// in the program's settings between runs.

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "ui/ChatWindow.h"
#include "ui/DesktopFixture.h"
#include "ui/MainMenuWindow.h"
#include "ui/ProgramSettings.h"

using namespace zax;
using namespace zax::test;

namespace {

/// The pieces asked to start, in order.
std::vector<std::string> piecesStarted(const RecordingMusic& music) {
  std::vector<std::string> pieces;
  for (const std::string& call : music.calls) {
    if (call.rfind("play ", 0) == 0) pieces.push_back(call.substr(5));
  }
  return pieces;
}

void openChatAndPick(DesktopFixture& fixture, const char* item) {
  fixture.start();
  fixture.session->openChat();
  fixture.session->chat().findChild<QAction*>(item)->trigger();
}

}  // namespace

class PlayMusicTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(configHome_.isValid()); }

  // Every place that starts a piece, run with the tick on (the piece
  // starts: the row reaches its place) and off (nothing starts).
  void noWindowStartsAPieceWhileTheTickIsOff() {
    struct Row {
      const char* name;
      bool programListThere;
      bool setupDone;
      std::function<void(DesktopFixture&)> step;
      const char* piece;
    };
    const Row rows[] = {
        {"the main menu shows", true, true, [](DesktopFixture& f) { f.start(); }, "zax2.mid"},
        {"the main menu's Help", true, true,
         [](DesktopFixture& f) {
           f.start();
           f.session->mainMenu().findChild<QPushButton*>("Command2")->click();
         },
         "zax3.mid"},
        {"the chat window's Help Contents", true, true,
         [](DesktopFixture& f) { openChatAndPick(f, "MenuContents"); }, "zax3.mid"},
        {"the chat window's Restart Music", true, true,
         [](DesktopFixture& f) { openChatAndPick(f, "MenuMusic"); }, "ZAX2.MID"},
        {"the program seeker at first use", false, true, [](DesktopFixture& f) { f.startAsItIs(); },
         "ZAX1.MID"},
        {"the program seeker's update", true, true,
         [](DesktopFixture& f) { openChatAndPick(f, "MenuList"); }, "ZAX1.MID"},
        {"the first-run setup", true, false, [](DesktopFixture& f) { f.startAsItIs(); },
         "Zax1.mid"},
    };
    for (const Row& row : rows) {
      for (const bool on : {true, false}) {
        DesktopFixture fixture;
        fixture.services().settings->set(kept::playMusic, on);
        if (row.programListThere) fixture.folder.write("PROGRAMS.DAT", "");
        if (row.setupDone) fixture.folder.write("ZAX.INI", "");
        row.step(fixture);
        const std::vector<std::string> pieces = piecesStarted(*fixture.music);
        const QByteArray what = QByteArray(row.name) + (on ? ", ticked" : ", unticked");
        if (on) {
          QVERIFY2(std::find(pieces.begin(), pieces.end(), row.piece) != pieces.end(), what);
        } else {
          QVERIFY2(pieces.empty(), what);
        }
      }
    }
  }

  void turningTheTickOverStopsOrStartsTheChatsPieceAndIsKept() {
    const QString settings = configHome_.filePath("omnizax.conf");
    {
      DesktopFixture fixture(settings);
      fixture.start();
      fixture.session->openChat();
      ChatWindow& chat = fixture.session->chat();
      QAction* tick = chat.findChild<QAction*>("MenuPlayMusic");
      QAction* restart = chat.findChild<QAction*>("MenuMusic");
      QVERIFY(tick->isCheckable() && tick->isChecked() && restart->isEnabled());

      fixture.music->calls.clear();
      tick->trigger();
      QCOMPARE(fixture.music->calls, std::vector<std::string>{"stop"});
      QVERIFY(!restart->isEnabled());
      QVERIFY(!ProgramSettings(settings).get(kept::playMusic));

      fixture.music->calls.clear();
      tick->trigger();
      QCOMPARE(fixture.music->calls, std::vector<std::string>{"play ZAX2.MID"});
      QVERIFY(restart->isEnabled());
      tick->trigger();
    }
    // The next run starts with the tick as it was left.
    DesktopFixture nextRun(settings);
    nextRun.start();
    QVERIFY(piecesStarted(*nextRun.music).empty());
    nextRun.session->openChat();
    ChatWindow& chat = nextRun.session->chat();
    QVERIFY(!chat.findChild<QAction*>("MenuPlayMusic")->isChecked());
    QVERIFY(!chat.findChild<QAction*>("MenuMusic")->isEnabled());
  }

 private:
  QTemporaryDir configHome_;
};

QTEST_MAIN(PlayMusicTest)
#include "PlayMusic_qtest.moc"
