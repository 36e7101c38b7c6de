// UNZIP, the first-run setup: shown in place of the main menu while ZAX.INI
// is missing; Install through the unpacker (and its failure), the installer
// and its polls on a fake clock; Don't Install; Continue Setup and the
// first-use greetings.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ui/DesktopFixture.h"
#include "ui/FakeTimerClock.h"
#include "ui/SetupWindow.h"
#include "ui/Twips.h"

namespace zax::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMarker = "DO NOT DELETE THIS FILE, OR OMNI ZAX WON'T WORK PROPERLY.\r\n";

/// A first start: a working folder without ZAX.INI (but with a program list,
/// so no seeker runs after the setup), and the package installed in a share
/// folder and a tool folder of its own.
class SetupFixture {
 public:
  SetupFixture() {
    dialogs->answer = Answer::no;  // for the setup's question
    desktop.services().config.folders.assets = {share.path()};
    desktop.services().toolFolders = {tools.path()};
    share.write("clntk200.zip", "installed archive");
    tools.write("pkunzip", "installed unpacker");
    desktop.folder.write("PROGRAMS.DAT", "");
  }

  /// Starts the program; the setup window.
  SetupWindow& start() {
    desktop.startAsItIs();
    SetupWindow* setup = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "UNZIP" && window->isVisible()) {
        setup = qobject_cast<SetupWindow*>(window);
      }
    }
    if (!setup) qFatal("the setup window did not show");
    clock = std::make_unique<FakeTimerClock>(*setup);
    return *setup;
  }

  /// The unpacker `task` has put the package into the working folder and
  /// ended well (the launcher starts nothing).
  void unpacked(TaskId task) {
    for (const char* name : {"Setup", "cliptalk", "README.TXT"}) desktop.folder.write(name, "x");
    desktop.tasks->ends[task] = {};
  }

  /// Install pressed with the unpacker started, which unpacks, then the
  /// installer started 15 s later as task 4242, which runs.
  void startInstaller(SetupWindow& setup) {
    desktop.windows->runningTasks.insert(4242);
    desktop.tasks->answers = {100, 4242};
    button(setup, "Command1").click();
    unpacked(100);
    clock->advance(15000);
  }

  static QPushButton& button(QWidget& window, const char* name) {
    auto* found = window.findChild<QPushButton*>(name);
    if (!found) qFatal("no button %s", name);
    return *found;
  }
  static QString status(QWidget& window) { return window.findChild<QLabel*>("Label1")->text(); }
  static QTimer& timer(QWidget& window, const char* name) {
    return *window.findChild<QTimer*>(name);
  }

  bool mainMenuShown() const { return desktop.session->mainMenu().isVisible(); }

  TempFolder share;
  TempFolder tools;
  DesktopFixture desktop;
  RecordingDialogs* dialogs = desktop.dialogs;
  std::unique_ptr<FakeTimerClock> clock;
};

}  // namespace

class SetupWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void showsInPlaceOfTheMainMenuWhileZaxIniIsMissing();
  void controlsCarryTheirDesignNamesPlacesAndTexts();
  void anUnpackerThatCannotStartGivesTheFirstErrorAndAnotherTry();
  void anInstallerNotStartableAfterFifteenSecondsGivesTheSecondText();
  void aFailedUnpackingIsShownAfterFifteenSecondsInsteadOfTheInstaller();
  void thePollsBringTheInstallerForwardUntilItEndsThenContinueIsOffered();
  void dontInstallAnsweredNoChangesNothingAndYesGoesToTheMainMenu();
  void continueSetupCleansUpAndTheGreetingsAreTheFirstUseOnes();
  void enterPressesContinueOnceItIsTheOnlyButton();
};

void SetupWindowTest::showsInPlaceOfTheMainMenuWhileZaxIniIsMissing() {
  struct Row {
    const char* name;
    const char* marker;  // nullptr: none
    bool setupShown;
  };
  const Row rows[] = {
      {"missing", nullptr, true},
      {"there", "ZAX.INI", false},
      {"there in lower case", "zax.ini", false},
  };
  for (const Row& row : rows) {
    SetupFixture fixture;
    if (row.marker) fixture.desktop.folder.write(row.marker, "");
    fixture.desktop.startAsItIs();
    bool setupShown = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      setupShown |= window->objectName() == "UNZIP" && window->isVisible();
    }
    QVERIFY2(setupShown == row.setupShown, row.name);
    QVERIFY2(fixture.mainMenuShown() == !row.setupShown, row.name);
    if (!row.setupShown) continue;
    // The load: the marker, written whole, and the setup's music.
    QCOMPARE(fixture.desktop.folder.read("ZAX.INI"), std::string(kMarker));
    QCOMPARE(fixture.desktop.music->calls, std::vector<std::string>{"play Zax1.mid"});
    QVERIFY(fixture.desktop.tasks->starts.empty());
    QVERIFY(!fixture.desktop.session->firstRun());
  }
}

void SetupWindowTest::controlsCarryTheirDesignNamesPlacesAndTexts() {
  SetupFixture fixture;
  SetupWindow& setup = fixture.start();
  QCOMPARE(setup.windowTitle(), QString("Omni ZAX Setup"));
  QCOMPARE(setup.size(), twipsSize(9000, 5625));
  QCOMPARE(setup.palette().color(QPalette::Window), QColor(0, 0, 255));
  auto* heading = setup.findChild<QLabel*>("Label2");
  QCOMPARE(heading->text(), QString("Part 2 of Omni ZAX Setup"));
  QCOMPARE(heading->geometry(), twipsRect(120, 120, 4215, 375));
  auto* label1 = setup.findChild<QLabel*>("Label1");
  QCOMPARE(label1->geometry(), twipsRect(1080, 720, 6735, 2655));
  // "&&" shows as one "&".
  QCOMPARE(label1->text(),
           QString("Now you must install the program Clip&Talk onto your computer.  Omni ZAX "
                   "will start the Clip&Talk Setup Program.  Clip&Talk 2.0 will give Omni ZAX "
                   "the ability to speak through your sound card.  If you don't have a sound "
                   "card or you already have Clip&Talk installed on your system please don't "
                   "install this program."));
  struct Button {
    const char* name;
    const char* caption;
    QRect geometry;
    bool visible;
  };
  const Button buttons[] = {
      {"Command1", "Install Clip&&Talk", twipsRect(1920, 4200, 1815, 495), true},
      {"Command2", "Don't Install Clip&&Talk", twipsRect(5280, 4200, 1815, 495), true},
      {"Command3", "Continue Setup", twipsRect(3600, 4320, 1815, 495), false},
  };
  for (const Button& row : buttons) {
    QPushButton& control = SetupFixture::button(setup, row.name);
    QCOMPARE(control.text(), QString(row.caption));
    QCOMPARE(control.geometry(), row.geometry);
    QVERIFY2(control.isVisible() == row.visible, row.name);
  }
  QCOMPARE(SetupFixture::timer(setup, "Timer1").interval(), 15000);
  QCOMPARE(SetupFixture::timer(setup, "Timer2").interval(), 11000);
  QVERIFY(!SetupFixture::timer(setup, "Timer1").isActive());
  QVERIFY(!SetupFixture::timer(setup, "Timer2").isActive());
}

void SetupWindowTest::anUnpackerThatCannotStartGivesTheFirstErrorAndAnotherTry() {
  SetupFixture fixture;
  SetupWindow& setup = fixture.start();
  fixture.desktop.tasks->answers = {std::nullopt};
  SetupFixture::button(setup, "Command1").click();

  QCOMPARE(SetupFixture::status(setup),
           QString("An error occured.  Please try again or just don't install Clip&talk"));
  QCOMPARE(fixture.dialogs->messages.size(), std::size_t{1});
  QCOMPARE(fixture.dialogs->messages[0].text,
           std::string("An error occured. Cannot decompress Clip&Talk files.  Clip&Talk cannot "
                       "be installed"));
  QVERIFY(SetupFixture::button(setup, "Command1").isVisible());
  QVERIFY(!SetupFixture::timer(setup, "Timer1").isActive());
  fixture.clock->advance(60000);
  QCOMPARE(fixture.desktop.tasks->starts.size(), std::size_t{1});  // no installer

  // Another try: the unpacker from the share and tool folders, run in the
  // working folder, minimised without focus.
  SetupFixture::button(setup, "Command1").click();
  QCOMPARE(SetupFixture::status(setup),
           QString("Decompressing Clip&Talk Files.  This will take about 15 seconds. Please "
                   "wait..."));
  QVERIFY(SetupFixture::timer(setup, "Timer1").isActive());
  const auto& start = fixture.desktop.tasks->starts.back();
  QCOMPARE(start.commandLine,
           (std::vector<std::string>{(fixture.tools / "pkunzip").string(),
                                     (fixture.share / "clntk200.zip").string()}));
  QCOMPARE(start.workingFolder, fixture.desktop.folder.path());
  QVERIFY(start.style == ShowStyle::minimisedNoFocus);
  QCOMPARE(fixture.dialogs->messages.size(), std::size_t{1});
}

void SetupWindowTest::anInstallerNotStartableAfterFifteenSecondsGivesTheSecondText() {
  SetupFixture fixture;
  SetupWindow& setup = fixture.start();
  fixture.desktop.tasks->answers = {100, std::nullopt};
  SetupFixture::button(setup, "Command1").click();
  fixture.unpacked(100);
  fixture.clock->advance(14999);
  QCOMPARE(fixture.desktop.tasks->starts.size(), std::size_t{1});
  fixture.clock->advance(1);
  QCOMPARE(fixture.desktop.tasks->starts.size(), std::size_t{2});
  const auto& start = fixture.desktop.tasks->starts.back();
  QCOMPARE(start.commandLine,
           std::vector<std::string>{(fixture.desktop.folder / "Setup").string()});
  QVERIFY(start.style == ShowStyle::maximised);
  QCOMPARE(SetupFixture::status(setup),
           QString("An error occured.  Please try again or just don't install Clip&Talk."));
  QVERIFY(!SetupFixture::timer(setup, "Timer1").isActive());
  QVERIFY(!SetupFixture::timer(setup, "Timer2").isActive());
  QVERIFY(SetupFixture::button(setup, "Command1").isVisible());
  QVERIFY(fixture.desktop.windows->calls.empty());
}

void SetupWindowTest::aFailedUnpackingIsShownAfterFifteenSecondsInsteadOfTheInstaller() {
  SetupFixture fixture;
  SetupWindow& setup = fixture.start();
  auto& tasks = *fixture.desktop.tasks;
  tasks.answers = {100};
  tasks.ends[100] = {.exitCode = 1,
                     .errorOutput = "pkunzip: clntk200.zip: damaged archive: Setup: ZIP bad CRC\n"};
  SetupFixture::button(setup, "Command1").click();
  fixture.clock->advance(14999);
  QCOMPARE(SetupFixture::status(setup).left(29), QString("Decompressing Clip&Talk Files"));
  fixture.clock->advance(1);

  QCOMPARE(tasks.starts.size(), std::size_t{1});  // no installer
  QCOMPARE(SetupFixture::status(setup),
           QString("An error occured.  Clip&Talk files could not be decompressed (pkunzip: "
                   "clntk200.zip: damaged archive: Setup: ZIP bad CRC).  Please try again or "
                   "just don't install Clip&Talk."));
  QVERIFY(!SetupFixture::timer(setup, "Timer1").isActive());
  QVERIFY(!SetupFixture::timer(setup, "Timer2").isActive());
  QVERIFY(SetupFixture::button(setup, "Command1").isVisible());
  QVERIFY(SetupFixture::button(setup, "Command2").isVisible());
  QVERIFY(!SetupFixture::button(setup, "Command3").isVisible());
  QVERIFY(fixture.dialogs->messages.empty());
  QVERIFY(fixture.desktop.windows->calls.empty());
  fixture.clock->advance(60000);
  QCOMPARE(tasks.starts.size(), std::size_t{1});

  // Another try, with an unpacker still at work after 15 s: what lies in
  // the working folder may not be its yet, so no installer starts.
  fixture.desktop.folder.write("Setup", "not the package's");
  tasks.answers = {101, 4242};
  SetupFixture::button(setup, "Command1").click();
  fixture.clock->advance(15000);
  QCOMPARE(tasks.starts.size(), std::size_t{2});
  QCOMPARE(SetupFixture::status(setup),
           QString("An error occured.  Please try again or just don't install Clip&Talk."));
  QVERIFY(!SetupFixture::timer(setup, "Timer2").isActive());
}

void SetupWindowTest::thePollsBringTheInstallerForwardUntilItEndsThenContinueIsOffered() {
  SetupFixture fixture;
  SetupWindow& setup = fixture.start();
  fixture.startInstaller(setup);
  auto& calls = fixture.desktop.windows->calls;
  fixture.clock->advance(10999);
  QVERIFY(calls.empty());
  fixture.clock->advance(1);  // 11 s after the installer started
  QCOMPARE(calls, (std::vector<std::string>{"activate task 4242", "keys {END} to task 4242"}));
  fixture.clock->advance(3152);
  QCOMPARE(calls.size(), std::size_t{2});
  fixture.clock->advance(1);  // then every 3153 ms
  QCOMPARE(calls.size(), std::size_t{4});
  QCOMPARE(SetupFixture::timer(setup, "Timer2").interval(), 3153);
  QVERIFY(SetupFixture::button(setup, "Command1").isVisible());

  // The user closes the installer: the next poll finds it gone.
  fixture.desktop.windows->runningTasks.clear();
  calls.clear();
  fixture.clock->advance(3153);
  QCOMPARE(calls,
           (std::vector<std::string>{"activate task 4242", "activate title Omni ZAX Setup"}));
  QCOMPARE(SetupFixture::status(setup),
           QString("Clip&Talk Setup is complete.  Please click Continue to continue Omni ZAX "
                   "installation."));
  QVERIFY(!SetupFixture::button(setup, "Command1").isVisible());
  QVERIFY(!SetupFixture::button(setup, "Command2").isVisible());
  QVERIFY(SetupFixture::button(setup, "Command3").isVisible());
  QVERIFY(!SetupFixture::timer(setup, "Timer2").isActive());
  fixture.clock->advance(60000);
  QCOMPARE(calls.size(), std::size_t{2});
  QVERIFY(setup.isVisible());  // until Continue
}

void SetupWindowTest::dontInstallAnsweredNoChangesNothingAndYesGoesToTheMainMenu() {
  for (const Answer answer : {Answer::no, Answer::yes}) {
    const bool yes = answer == Answer::yes;
    SetupFixture fixture;
    fixture.desktop.folder.write("PKUNZIP", "tool");
    fixture.desktop.folder.write("Clntk200.zip", "archive");
    SetupWindow& setup = fixture.start();
    fixture.dialogs->answer = answer;
    SetupFixture::button(setup, "Command2").click();

    QCOMPARE(fixture.dialogs->messages.size(), std::size_t{1});
    const auto& box = fixture.dialogs->messages[0];
    QCOMPARE(box.title, std::string("Cancel Clip&Talk Installation"));
    QCOMPARE(box.text,
             std::string("If you don't Install Clip&Talk Omni Zax WILL NOT SPEAK.  The Clip&Talk "
                         "installation program will be deleted if you do this.  Are you sure you "
                         "don't want to install Clip&Talk?"));
    QVERIFY(box.buttons == Buttons::yesNo);
    QCOMPARE(fs::exists(fixture.desktop.folder / "PKUNZIP"), !yes);
    QCOMPARE(fs::exists(fixture.desktop.folder / "Clntk200.zip"), !yes);
    // Never from the installed folders.
    QVERIFY(fs::exists(fixture.share / "clntk200.zip"));
    QVERIFY(fs::exists(fixture.tools / "pkunzip"));
    QCOMPARE(setup.isVisible(), !yes);
    if (!yes) {
      QCOMPARE(SetupFixture::status(setup).left(32), QString("Now you must install the program"));
      continue;
    }
    QVERIFY(fixture.mainMenuShown());
    QVERIFY(!fixture.desktop.session->firstRun());
    QVERIFY(fixture.desktop.tasks->starts.empty());
  }
}

void SetupWindowTest::continueSetupCleansUpAndTheGreetingsAreTheFirstUseOnes() {
  SetupFixture fixture;
  fixture.desktop.folder.write("pkunzip", "tool");
  fixture.desktop.folder.write("clntk200.zip", "archive");
  fixture.desktop.folder.write("LEARN.DAT", "the user's");
  SetupWindow& setup = fixture.start();
  fixture.startInstaller(setup);
  fixture.desktop.windows->runningTasks.clear();  // closed early: complete all the same
  fixture.clock->advance(11000);
  QVERIFY(SetupFixture::button(setup, "Command3").isVisible());
  fixture.desktop.music->calls.clear();
  SetupFixture::button(setup, "Command3").click();

  QVERIFY(!setup.isVisible());
  // What the unpacking put there goes with the package, and only that.
  QStringList left = QDir(QString::fromStdString(fixture.desktop.folder.path().string()))
                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  QCOMPARE(left, (QStringList{"LEARN.DAT", "PROGRAMS.DAT", "ZAX.INI"}));
  QVERIFY(fs::exists(fixture.share / "clntk200.zip"));
  QVERIFY(fs::exists(fixture.tools / "pkunzip"));
  QVERIFY(fixture.desktop.session->firstRun());
  // The setup's music stops, then the main menu's plays.
  QCOMPARE(fixture.desktop.music->calls,
           (std::vector<std::string>{"stop", "stop", "play zax2.mid"}));
  MainMenuWindow& menu = fixture.desktop.session->mainMenu();
  QVERIFY(menu.isVisible());

  // The main menu's intro ends with the tour of its buttons.
  menu.findChild<QTimer*>("Timer1")->setInterval(0);
  QTRY_VERIFY(!menu.findChild<QTimer*>("Timer1")->isActive());
  QVERIFY(fixture.desktop.speech->text.starts_with(
      "Hello, I am Omni zax.  Since this is the first time you are using me, I will give you "
      "a quick tour."));
  // The new-person window and then the chat window give their first-use hints.
  fixture.desktop.session->openNewPerson();
  QVERIFY(fixture.desktop.speech->text.starts_with("Please click on, new mail person"));
  fixture.desktop.session->newPersonClosed(true);
  QVERIFY(fixture.desktop.speech->text.starts_with(
      "Hello, I am Omni zax.  Please start the conversation by typing in a sentence to me."));
  QVERIFY(!fixture.desktop.session->firstRun());
}

void SetupWindowTest::enterPressesContinueOnceItIsTheOnlyButton() {
  // As a user does it: Install pressed from the keyboard, the installer
  // closed, then Enter.
  SetupFixture fixture;
  SetupWindow& setup = fixture.start();
  setup.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&setup));
  SetupFixture::button(setup, "Command1").setFocus();
  fixture.desktop.windows->runningTasks.insert(4242);
  fixture.desktop.tasks->answers = {100, 4242};
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QCOMPARE(fixture.desktop.tasks->starts.size(), std::size_t{1});
  fixture.unpacked(100);
  fixture.clock->advance(15000);
  fixture.desktop.windows->runningTasks.clear();
  fixture.clock->advance(11000);
  QPushButton& continueButton = SetupFixture::button(setup, "Command3");
  QVERIFY(continueButton.isVisible());
  QVERIFY(continueButton.isDefault());
  QCOMPARE(QApplication::focusWidget(), &continueButton);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QVERIFY(fixture.dialogs->messages.empty());  // never "Are you sure you don't want to install"
  QVERIFY(!setup.isVisible());
  QVERIFY(fixture.desktop.session->firstRun());
}

}  // namespace zax::test

QTEST_MAIN(zax::test::SetupWindowTest)
#include "SetupWindow_qtest.moc"
