// WinSeek, the program seeker: the first-use build at start-up and the
// chat window's "Update Program List...".

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "ui/ChatWindow.h"
#include "ui/DesktopFixture.h"
#include "ui/MainMenuWindow.h"
#include "ui/ProgramSeekerWindow.h"

namespace zax::test {
namespace {

constexpr const char* kSearchingText =
    "Omni ZAX is now automatically searching your entire hard drive for all your Windows "
    "Applications and adding it into it's database.  This may take 1-5 minutes depending on "
    "your system.  This process is only needed the first time you run Omni ZAX  Please be "
    "patient.   ";
constexpr const char* kUpdatingText =
    "Omni ZAX is now updating it's program database.  You should update it when you get somw "
    "new programs for your PC.  This will take 1-5 minutes depending on how fast your computer "
    "is.  Backround music will play if you have a sound card.  Please wait...";

void writeFile(const std::filesystem::path& file, const std::string& text = "") {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

/// A small disk: a nested folder, a left-out uninstaller, a desktop entry,
/// and a shortcut in the root.
std::filesystem::path makeDisk(const TempFolder& folder) {
  const auto disk = folder / "disk";
  writeFile(disk / "A/Editor.lnk");
  writeFile(disk / "B/C/Calc.lnk");
  writeFile(disk / "B/Uninstall Bee.lnk");
  writeFile(disk / "B/paint.desktop", "[Desktop Entry]\nType=Application\nName=Paint\nExec=true\n");
  writeFile(disk / "zed.lnk");
  return disk;
}

/// What the seeker shows while its "Program Database complete." box is up.
struct SeekerSeen {
  QString caption;
  QStringList found;
  QString count;
  QString status;
  bool longerTextsShown = false;
  bool mainMenuShown = false;
  std::vector<std::string> music;  ///< what the music was asked so far
};

void watchSeeker(DesktopFixture& fixture, SeekerSeen& seen) {
  fixture.dialogs->onMessage = [&seen, &fixture](const RecordingDialogs::Box&) {
    seen.music = fixture.music->calls;
    auto* seeker = qobject_cast<ProgramSeekerWindow*>(QApplication::activeModalWidget());
    if (!seeker) return;
    seen.caption = seeker->windowTitle();
    const auto& list = control<QListWidget>(*seeker, "lstFoundFiles");
    for (int row = 0; row < list.count(); ++row) seen.found << list.item(row)->text();
    seen.count = control<QLabel>(*seeker, "lblCount").text();
    seen.status = control<QLabel>(*seeker, "Label1").text();
    seen.longerTextsShown = control<QLabel>(*seeker, "Label2").isVisible() &&
                            control<QLabel>(*seeker, "Label3").isVisible();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "Form2" && window->isVisible()) seen.mainMenuShown = true;
    }
  };
}

void updateFromChat(DesktopFixture& fixture) {
  fixture.startChat();
  fixture.music->calls.clear();
  fixture.session->chat().findChild<QAction*>("MenuList")->trigger();
}

}  // namespace

class ProgramSeekerWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theListTheCountAndTheFileFollowTheWalk();
  void theCountMovesWhileTheWalkGoes();
  void firstUseBuildsTheFileBeforeTheMainMenu();
  void aFileThatCannotBeWrittenIsReportedAndTheOldOneStays();
  void theNextRunFindsTheNewPrograms();
};

void ProgramSeekerWindowTest::theListTheCountAndTheFileFollowTheWalk() {
  TempFolder probe;
  const std::string disk = makeDisk(probe).string();
  DesktopFixture fixture;
  fixture.scanRoots = {disk};
  SeekerSeen seen;
  watchSeeker(fixture, seen);
  updateFromChat(fixture);

  QCOMPARE(seen.caption, QString("Omni ZAX program Seeker."));
  // Deepest first, sibling folders from the last to the first, a folder's
  // own shortcuts after its subfolders; left-out ones are listed too.
  const QString root = QString::fromStdString(disk);
  QCOMPARE(seen.found,
           QStringList({root + "/B/C/Calc.lnk", root + "/B/Uninstall Bee.lnk",
                        root + "/B/paint.desktop", root + "/A/Editor.lnk", root + "/zed.lnk"}));
  QCOMPARE(seen.count, QString("5"));
  QCOMPARE(seen.status, QString(kUpdatingText));
  QVERIFY(!seen.longerTextsShown);
  QCOMPARE(fixture.folder.read("PROGRAMS.DAT"),
           "Calc\r\n\"" + disk + "/B/C/Calc.lnk\"\r\n" + "Paint\r\n\"" + disk +
               "/B/paint.desktop\"\r\n" + "Editor\r\n\"" + disk + "/A/Editor.lnk\"\r\n" +
               "zed\r\n\"" + disk + "/zed.lnk\"\r\n");
  // The music plays from the window's load until the file is written.
  QCOMPARE(fixture.dialogs->messageTexts(), std::vector<std::string>{"Program Database complete."});
  QCOMPARE(seen.music, std::vector<std::string>{"play ZAX1.MID"});
  QCOMPARE(fixture.music->calls, (std::vector<std::string>{"play ZAX1.MID", "stop"}));
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void ProgramSeekerWindowTest::theCountMovesWhileTheWalkGoes() {
  TempFolder probe;
  for (int n = 0; n < 30; ++n) {
    writeFile(probe / "disk" / ("F" + std::to_string(n)) / "Program.lnk");
  }
  DesktopFixture fixture;
  fixture.scanRoots = {(probe / "disk").string()};
  // A timer that only runs when the walk lets the window handle its events.
  // Once, the user tries to close the window (Esc, then its close button):
  // the walk goes on in it all the same.
  QStringList counts;
  QTimer sampler;
  sampler.setInterval(0);
  bool closeTried = false;
  QString shownAfterClose;
  connect(&sampler, &QTimer::timeout, [&] {
    auto* seeker = qobject_cast<ProgramSeekerWindow*>(QApplication::activeModalWidget());
    if (!seeker) return;
    counts << control<QLabel>(*seeker, "lblCount").text();
    if (closeTried && shownAfterClose.isEmpty()) {
      shownAfterClose = seeker->isVisible() ? "shown" : "hidden";
    }
    if (!closeTried && counts.size() > 3) {
      closeTried = true;
      QTest::keyClick(seeker, Qt::Key_Escape);
      seeker->close();
    }
  });
  sampler.start();
  updateFromChat(fixture);
  sampler.stop();

  QVERIFY2(!counts.isEmpty(), "the walk never let the window handle its events");
  QVERIFY(closeTried);
  QCOMPARE(shownAfterClose, QString("shown"));
  QCOMPARE(counts.front(), QString("0"));
  int before = 0;
  for (const QString& count : counts) {
    QVERIFY2(count.toInt() >= before, qPrintable(counts.join(' ')));
    before = count.toInt();
  }
  QStringList distinct = counts;
  distinct.removeDuplicates();
  QVERIFY2(distinct.size() >= 10, qPrintable(counts.join(' ')));
}

void ProgramSeekerWindowTest::firstUseBuildsTheFileBeforeTheMainMenu() {
  struct Row {
    const char* name;
    const char* existingFile;  // nullptr: none
    bool built;
  };
  const Row rows[] = {
      {"missing", nullptr, true},
      {"present in lower case", "programs.dat", false},
  };
  for (const Row& row : rows) {
    TempFolder probe;
    const std::string disk = makeDisk(probe).string();
    DesktopFixture fixture;
    fixture.scanRoots = {disk};
    if (row.existingFile) fixture.folder.write(row.existingFile, "Old\r\n\"old.lnk\"\r\n");
    SeekerSeen seen;
    watchSeeker(fixture, seen);
    fixture.folder.write("ZAX.INI", "");
    fixture.startAsItIs();

    QVERIFY2(std::filesystem::exists(fixture.folder / "PROGRAMS.DAT") == row.built, row.name);
    QVERIFY2((seen.caption == "PREPARING OMNI ZAX FOR FIRST USE.") == row.built, row.name);
    QVERIFY2(!seen.mainMenuShown, row.name);
    if (row.built) {
      QCOMPARE(seen.count, QString("5"));
      QCOMPARE(seen.status, QString(kSearchingText));
      QVERIFY(seen.longerTextsShown);
      QCOMPARE(fixture.dialogs->messageTexts().front(), std::string("Program Database complete."));
      QCOMPARE(seen.music, std::vector<std::string>{"play ZAX1.MID"});
    } else {
      QCOMPARE(fixture.folder.read("programs.dat"), std::string("Old\r\n\"old.lnk\"\r\n"));
    }
    QVERIFY2(fixture.session->mainMenu().isVisible(), row.name);
  }
}

void ProgramSeekerWindowTest::aFileThatCannotBeWrittenIsReportedAndTheOldOneStays() {
  TempFolder probe;
  const std::string disk = makeDisk(probe).string();
  DesktopFixture fixture;
  fixture.scanRoots = {disk};
  fixture.folder.write("PROGRAMS.DAT", "Old\r\n\"old.lnk\"\r\n");
  // The new file is written beside the old one first; a folder in its way
  // makes that fail.
  std::filesystem::create_directory(fixture.folder / "PROGRAMS.DAT.new");
  updateFromChat(fixture);

  QCOMPARE(fixture.dialogs->messages.size(), std::size_t{1});
  const std::string& message = fixture.dialogs->messages.front().text;
  QVERIFY2(message.find("PROGRAMS.DAT could not be written: Is a directory") != std::string::npos,
           message.c_str());
  QCOMPARE(fixture.folder.read("PROGRAMS.DAT"), std::string("Old\r\n\"old.lnk\"\r\n"));
  QCOMPARE(fixture.music->calls.back(), std::string("stop"));
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void ProgramSeekerWindowTest::theNextRunFindsTheNewPrograms() {
  TempFolder probe;
  const std::string disk = makeDisk(probe).string();
  DesktopFixture fixture;
  fixture.scanRoots = {disk};
  fixture.folder.write("PROGRAMS.DAT", "");
  ChatWindow& chat = fixture.startChat();
  auto runPaint = [&] {
    chat.findChild<QLineEdit*>("Text1")->setText("Run Paint");
    chat.pressOk();
  };
  runPaint();
  QVERIFY(fixture.shell->opened.empty());
  chat.findChild<QAction*>("MenuList")->trigger();
  runPaint();
  QCOMPARE(fixture.shell->opened, std::vector<std::string>{disk + "/B/paint.desktop"});
}

}  // namespace zax::test

QTEST_MAIN(zax::test::ProgramSeekerWindowTest)
#include "ProgramSeekerWindow_qtest.moc"
