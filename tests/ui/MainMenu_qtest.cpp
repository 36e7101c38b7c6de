// The main menu: its controls, what its activation does, the intro and the
// fade, the new-person window, Load Person, About and Exit.

#include <QElapsedTimer>
#include <QGroupBox>
#include <algorithm>
#include <set>

#include "DesktopFixture.h"
#include "qtshared/Notices.h"
#include "ui/AboutWindow.h"
#include "ui/Twips.h"

using namespace zax;
using namespace zax::test;

namespace {

QPushButton* button(QWidget& window, const char* name) {
  return window.findChild<QPushButton*>(name);
}

}  // namespace

class MainMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsCarryTheirDesignNamesPlacesAndTexts() {
    DesktopFixture fixture;
    MainMenuWindow& menu = fixture.start().mainMenu();
    QCOMPARE(menu.objectName(), QString("Form2"));
    QCOMPARE(menu.windowTitle(), QString("Omni ZAX"));
    QCOMPARE(menu.size(), twipsSize(7935, 5580));
    QVERIFY(menu.isVisible());
    struct Button {
      const char* name;
      const char* caption;
      double top;
    };
    const Button buttons[] = {
        {"COMMAND1", "&New Person", 480},      {"Command6", "&Load Person", 1320},
        {"Command5", "&About Omni ZAX", 2160}, {"Command2", "&Help", 3000},
        {"Command3", "E&xit Omni ZAX", 3840},
    };
    for (const Button& row : buttons) {
      QPushButton* control = button(menu, row.name);
      QVERIFY2(control, row.name);
      QCOMPARE(control->text(), QString(row.caption));
      QCOMPARE(control->geometry(), twipsRect(240, row.top, 2800, 400));
      QVERIFY(control->font().bold());
    }
    auto* label = menu.findChild<QLabel*>("Label2");
    QCOMPARE(label->text(), QString("Omni"));
    QCOMPARE(label->geometry(), twipsRect(3600, 360, 2295, 855));
    QVERIFY(!label->isVisible());  // until the fade begins
    QCOMPARE(menu.findChild<QTimer*>("Timer1")->interval(), 100);
    QVERIFY(menu.findChild<QTimer*>("Timer1")->isActive());
    QCOMPARE(menu.findChild<QTimer*>("Timer2")->interval(), 100);
    QCOMPARE(menu.findChild<QTimer*>("Timer4")->interval(), 1862);
  }

  void eachActivationStartsAFreshConversationToItsMusic() {
    DesktopFixture fixture;
    fixture.startChat();
    fixture.say("you are stupid");
    QCOMPARE(fixture.session->state().text(Slot::insults), std::string("1"));
    fixture.music->calls.clear();
    fixture.dialogs->answer = Answer::no;
    fixture.menuItem("MenuExit")->trigger();
    QCOMPARE(fixture.music->calls, (std::vector<std::string>{"stop", "play zax2.mid"}));
    QCOMPARE(fixture.session->state().text(Slot::insults), std::string("0"));
    QCOMPARE(fixture.session->state().text(Slot::gender), std::string(""));
  }

  void theIntroGrowsTheLensGreetsAndFadesInTheLabel() {
    DesktopFixture fixture;
    MainMenuWindow& menu = fixture.start().mainMenu();
    auto* intro = menu.findChild<QTimer*>("Timer1");
    auto* fade = menu.findChild<QTimer*>("Timer2");
    intro->setInterval(0);
    fade->setInterval(0);
    QTRY_VERIFY(!intro->isActive());
    QCOMPARE(fixture.speech->text, std::string("Hello, I am Omni zax."));
    QTRY_VERIFY(!fade->isActive());
    auto* label = menu.findChild<QLabel*>("Label2");
    QVERIFY(label->isVisible());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The greeting's words for a screen reader have one notice, however
    // many ticks the fade took.
    QCOMPARE(menu.findChildren<NoticeLabel*>().size(), 1);
  }

  void theFirstRunTourIsGivenOnlyAfterTheSetup() {
    DesktopFixture fixture;
    MainMenuWindow& menu = fixture.startAfterSetup().mainMenu();
    menu.findChild<QTimer*>("Timer1")->setInterval(0);
    QTRY_VERIFY(!menu.findChild<QTimer*>("Timer1")->isActive());
    QVERIFY(fixture.speech->text.starts_with(
        "Hello, I am Omni zax.  Since this is the first time you are using me"));
  }

  void newPersonStartsAMaleOrFemalePersonOrGoesBack() {
    struct Row {
      const char* name;
      const char* button;  // nullptr: Esc is pressed
      std::optional<std::string> typed;
      bool chatOpens;
      const char* person;
      const char* gender;
    };
    const Row rows[] = {
        {"male", "Command1", "  bob ", true, "BOB", "M"},
        {"male without a name stays", "Command1", std::nullopt, false, "", ""},
        {"female without a name", "Command2", "", true, "ANONYMOUS", "F"},
        {"one letter", "Command1", "x", true, "ANONYMOUS", "M"},
        {"the persona's name", "Command2", "gazaxi", true, "VEKA", "F"},
        {"cancel", "Command3", std::nullopt, false, "", ""},
        {"Esc cancels", nullptr, std::nullopt, false, "", ""},
    };
    for (const Row& row : rows) {
      DesktopFixture fixture;
      fixture.start();
      button(fixture.session->mainMenu(), "COMMAND1")->click();
      QVERIFY(!fixture.session->mainMenu().isVisible());
      QWidget* form4 = fixture.session->newPerson();
      QVERIFY(form4 && form4->isVisible());
      QCOMPARE(form4->windowTitle(), QString("Make New Person (File)"));
      fixture.dialogs->inputAnswers.push_back(row.typed);
      fixture.music->calls.clear();
      if (row.button) {
        button(*form4, row.button)->click();
      } else {
        QVERIFY(QTest::qWaitForWindowActive(form4));
        QTest::keyClick(form4, Qt::Key_Escape);
      }
      QCoreApplication::processEvents();
      const bool cancelled = !row.button || std::string_view(row.button) == "Command3";
      const bool stays = !row.chatOpens && !cancelled;
      QVERIFY2(fixture.session->chat().isVisible() == row.chatOpens, row.name);
      QVERIFY2((fixture.session->newPerson() != nullptr) == stays, row.name);
      QVERIFY2(fixture.session->mainMenu().isVisible() == cancelled, row.name);
      if (stays) continue;
      QVERIFY2(!fixture.music->calls.empty() && fixture.music->calls.front() == "stop", row.name);
      QCOMPARE(fixture.session->state().text(Slot::gender), std::string(row.gender));
      if (!row.chatOpens) continue;
      QCOMPARE(fixture.session->chat().findChild<QLabel*>("Label2")->text(), QString(row.person));
      QCOMPARE(fixture.display(), QString("HI!  TYPE TO ME."));
      QCOMPARE(fixture.dialogs->inputs.front().text, std::string("WHAT IS YOUR NAME?"));
    }
  }

  void loadPersonOpensTheChatForAPersonFile() {
    DesktopFixture fixture;
    // The main menu takes a signature with blanks about it.
    fixture.folder.write("ANN.ZAX",
                         "  Omni ZAX Version 5 Copyright 1997 by Dorian Quillfeather.  \r\n"
                         "--Omni ZAX SAVE PERSON FILE\r\nANN\r\nF\r\n0\r\n2\r\n0\r\n0\r\n0\r\n"
                         "0\r\n0\r\n0\r\n0\r\n0\r\nCATS\r\n");
    fixture.start();
    fixture.dialogs->filesToOpen = {"ANN.ZAX"};
    fixture.music->calls.clear();
    button(fixture.session->mainMenu(), "Command6")->click();
    QVERIFY(fixture.session->chat().isVisible());
    QVERIFY(!fixture.session->mainMenu().isVisible());
    QCOMPARE(fixture.music->calls, std::vector<std::string>{"stop"});
    QCOMPARE(fixture.session->chat().findChild<QLabel*>("Label3")->text(), QString("ANN"));
    QCOMPARE(fixture.session->state().text(Slot::insults), std::string("2"));
    QCOMPARE(fixture.menuItem("MenuSave")->text(), QString("Save File: ANN"));

    // A cancelled dialog leaves the main menu as it was.
    DesktopFixture cancelled;
    cancelled.start();
    button(cancelled.session->mainMenu(), "Command6")->click();
    QVERIFY(cancelled.session->mainMenu().isVisible());
    QVERIFY(!cancelled.session->chat().isVisible());
  }

  void aboutIsShownCentredOnTheMainMenuUntilOk() {
    DesktopFixture fixture;
    MainMenuWindow& menu = fixture.start().mainMenu();
    QRect aboutGeometry;
    QSize aboutSize;
    QString caption;
    QTimer::singleShot(0, [&] {
      auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
      QVERIFY(about);
      caption = about->windowTitle();
      aboutGeometry = about->frameGeometry();
      aboutSize = about->size();
      QCOMPARE(about->findChild<QGroupBox*>("Frame1")->title(), QString("Omni ZAX Version 5"));
      button(*about, "Command1")->click();
    });
    button(menu, "Command5")->click();
    QCOMPARE(caption, QString("About Omni ZAX"));
    QCOMPARE(aboutSize, twipsSize(6480, 4935));
    QVERIFY(qAbs(aboutGeometry.center().x() - menu.frameGeometry().center().x()) <= 3);
    QVERIFY(qAbs(aboutGeometry.center().y() - menu.frameGeometry().center().y()) <= 3);
  }

  // Only our own speech program is started (the entry its installer
  // writes), minimised without the focus, and only when none answers yet.
  void theSpeechProgramIsStartedAndTheMenuBroughtBackInFront() {
    struct Row {
      const char* name;
      const char* programs;  // PROGRAMS.DAT
      const char* started;   // what the shell opened, nullptr: nothing
      bool oneAnswers = false;
    };
    const char* ours =
        "Clip&Talk 2.0\r\n\"/home/u/.local/share/applications/cliptalk.desktop\"\r\n";
    const std::string pathHoldsTheWord =
        std::string("Paint\r\n\"/opt/clip&talk/paint.desktop\"\r\n") + ours;
    const std::string lookAlikeFirst =
        std::string(
            "Clip&Talk voices\r\n\"/home/u/.local/share/applications/voices.desktop\"\r\n") +
        ours;
    const std::string extraRecordAfter =
        std::string(ours) +
        "Speech synthesizer\r\n"
        "\"/home/u/.local/share/applications/cliptalk.desktop\"\r\n";
    const Row rows[] = {
        {"found",
         "Paint\r\n\"/apps/paint.desktop\"\r\nClip&Talk 2.0\r\n"
         "\"/home/u/.local/share/applications/cliptalk.desktop\"\r\n",
         "/home/u/.local/share/applications/cliptalk.desktop"},
        {"not installed", "Paint\r\n\"/apps/paint.desktop\"\r\n", nullptr},
        {"a path that holds the word is no name", pathHoldsTheWord.c_str(),
         "/home/u/.local/share/applications/cliptalk.desktop"},
        {"another program named like it, first", lookAlikeFirst.c_str(), nullptr},
        {"more records of the speech program after its own", extraRecordAfter.c_str(),
         "/home/u/.local/share/applications/cliptalk.desktop"},
        {"one answers already", ours, nullptr, true},
    };
    for (const Row& row : rows) {
      DesktopFixture fixture;
      fixture.folder.write("PROGRAMS.DAT", row.programs);
      fixture.speech->answers = row.oneAnswers;
      MainMenuWindow& menu = fixture.start().mainMenu();
      auto* timer3 = menu.findChild<QTimer*>("Timer3");
      QCOMPARE(timer3->interval(), 600);
      // The hand-off of spoken texts knows whether a speech program runs.
      QCOMPARE(fixture.speech->starts, row.started ? 1 : 0);
      if (!row.started) {
        QVERIFY2(fixture.shell->opened.empty(), row.name);
        QVERIFY2(!timer3->isActive(), row.name);
        continue;
      }
      QCOMPARE(fixture.shell->opened, std::vector<std::string>{row.started});
      QCOMPARE(fixture.shell->styles, std::vector<ShowStyle>{ShowStyle::minimisedNoFocus});
      QVERIFY2(fixture.windows->calls.empty(), row.name);
      QTRY_COMPARE(fixture.windows->calls, std::vector<std::string>{"activate title Omni ZAX"});
    }
  }

  // The main menu paints first; the windows it does not show, the speech
  // program and the music's loading follow right after its first paint.
  void theMainMenuPaintsBeforeTheRestOfTheStartUpLoads() {
    DesktopFixture fixture;
    fixture.folder.write("ZAX.INI", "");
    fixture.folder.write(
        "PROGRAMS.DAT",
        "Clip&Talk 2.0\r\n\"/home/u/.local/share/applications/cliptalk.desktop\"\r\n");
    fixture.folder.write("FACE.INI", "NORMAL\r\nFACE3\r\n");
    auto loaded = [](const char* name) {
      const auto windows = QApplication::topLevelWidgets();
      return std::any_of(windows.begin(), windows.end(),
                         [name](QWidget* window) { return window->objectName() == name; });
    };
    DesktopSession& session = fixture.startAsItIs();
    MainMenuWindow& menu = session.mainMenu();
    QVERIFY(menu.isVisible());
    QVERIFY(menu.findChild<QTimer*>("Timer1")->isActive());
    QCOMPARE(fixture.music->calls, (std::vector<std::string>{"stop", "play zax2.mid"}));
    QVERIFY(!loaded("Form1"));
    QVERIFY(!loaded("Form10"));
    QVERIFY(fixture.shell->opened.empty());
    QVERIFY(!fixture.music->loadingStarted);

    QTRY_VERIFY(session.loadedBehindMainMenu());
    QVERIFY(loaded("Form1"));
    QVERIFY(loaded("Form10"));
    // FACE.INI's face, put in by the load.
    QCOMPARE(session.chat().face().drawing.picture, FacePicture::none);
    QCOMPARE(fixture.shell->opened,
             std::vector<std::string>{"/home/u/.local/share/applications/cliptalk.desktop"});
    QVERIFY(menu.findChild<QTimer*>("Timer3")->isActive());
    QVERIFY(fixture.music->loadingStarted);
  }

  void helpPlaysItsTuneAndOpensTheHelpFile() {
    DesktopFixture fixture;
    MainMenuWindow& menu = fixture.start().mainMenu();
    fixture.music->calls.clear();
    button(menu, "Command2")->click();
    QCOMPARE(fixture.music->calls, std::vector<std::string>{"play zax3.mid"});
    QCOMPARE(fixture.shell->opened.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(fixture.shell->opened.front()).endsWith("OMNIZAX.HLP"));
  }

  void exitGreysTheButtonsAtOnceAndEndsTheProgram1862msLater() {
    DesktopFixture fixture;
    MainMenuWindow& menu = fixture.start().mainMenu();
    fixture.windows->activeTitles = {"Clip&Talk 2.0"};
    fixture.music->calls.clear();
    QElapsedTimer clock;
    clock.start();
    button(menu, "Command3")->click();
    for (const char* name : {"COMMAND1", "Command6", "Command5", "Command2", "Command3"}) {
      QVERIFY2(!button(menu, name)->isEnabled(), name);
    }
    QCOMPARE(fixture.music->calls, std::vector<std::string>{"stop"});
    // The speech program's window in front now; the keys that close it last.
    const std::vector<std::string> brought = {
        "activate title Clip&Talk 2.0 of process 0 or class Clip&Talk",
        "activate title FREEWARE VERSION of process 0 or class Clip&Talk"};
    QCOMPARE(fixture.windows->calls, brought);
    QVERIFY(fixture.endings.empty());
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.endings.empty(), 4000);
    QVERIFY(clock.elapsed() >= 1862);
    QCOMPARE(fixture.endings, std::vector<int>{0});
    QCOMPARE(fixture.windows->calls,
             (std::vector<std::string>{brought[0], brought[1], "keys ~ to Clip&Talk 2.0",
                                       "keys %({F4}) to Clip&Talk 2.0"}));
  }

  // Our speech program is asked to close over the bus: the program ends
  // once its exit timer has run and the speech program has gone (or the wait
  // for it is over), and no key is typed anywhere.
  void exitAsksOurSpeechProgramToQuitAndTypesNoKeys() {
    for (const QuitOutcome outcome : {QuitOutcome::closed, QuitOutcome::timedOut}) {
      DesktopFixture fixture;
      fixture.speech->quitOutcome = outcome;
      MainMenuWindow& menu = fixture.start().mainMenu();
      fixture.windows->activeTitles = {"Clip&Talk 2.0"};
      fixture.windows->calls.clear();
      QElapsedTimer clock;
      clock.start();
      button(menu, "Command3")->click();
      QCOMPARE(fixture.speech->quits, 1);
      QTRY_VERIFY_WITH_TIMEOUT(!fixture.endings.empty(), 4000);
      QVERIFY(clock.elapsed() >= 1862);
      QCOMPARE(fixture.endings, std::vector<int>{0});
      QCOMPARE(fixture.windows->calls, std::vector<std::string>{});
    }
  }

  // A speech program slow to answer holds the end until it has answered.
  // Closing the main menu is Exit too, and once Exit runs, it runs once.
  void exitWaitsForTheSpeechProgramsAnswer() {
    DesktopFixture fixture;
    fixture.speech->quitOutcome.reset();
    MainMenuWindow& menu = fixture.start().mainMenu();
    menu.close();
    QVERIFY(!button(menu, "Command3")->isEnabled());
    button(menu, "Command3")->click();
    menu.close();
    QCOMPARE(fixture.speech->quits, 1);
    QTest::qWait(2300);
    QVERIFY(fixture.endings.empty());
    fixture.speech->pendingQuit(QuitOutcome::closed);
    QCOMPARE(fixture.endings, std::vector<int>{0});
  }

  // The start-up leaves the way to start the speech program again, should
  // it go away: our own, looked up afresh, minimised.
  void aSpeechProgramThatWentAwayIsStartedAgainAsAtTheStart() {
    DesktopFixture fixture;
    fixture.folder.write(
        "PROGRAMS.DAT",
        "Clip&Talk 2.0\r\n\"/home/u/.local/share/applications/cliptalk.desktop\"\r\n");
    fixture.start();
    QVERIFY(fixture.speech->restart);
    fixture.shell->opened.clear();
    fixture.shell->styles.clear();
    QVERIFY(fixture.speech->restart());
    QCOMPARE(fixture.shell->opened,
             std::vector<std::string>{"/home/u/.local/share/applications/cliptalk.desktop"});
    QCOMPARE(fixture.shell->styles, std::vector<ShowStyle>{ShowStyle::minimisedNoFocus});
    fixture.folder.write("PROGRAMS.DAT", "");
    QVERIFY(!fixture.speech->restart());
  }

  // Exit looks for the speech program's windows among those of the process
  // the start-up started, and those of its window class.
  void exitLooksOnlyAmongTheWindowsOfTheSpeechProgramStarted() {
    DesktopFixture fixture;
    fixture.folder.write(
        "PROGRAMS.DAT",
        "Clip&Talk 2.0\r\n\"/home/u/.local/share/applications/cliptalk.desktop\"\r\n");
    fixture.shell->process = 4242;
    MainMenuWindow& menu = fixture.start().mainMenu();
    QTRY_VERIFY(!fixture.windows->calls.empty());  // the menu brought back in front
    fixture.windows->calls.clear();
    button(menu, "Command3")->click();
    QCOMPARE(fixture.windows->calls,
             (std::vector<std::string>{
                 "activate title Clip&Talk 2.0 of process 4242 or class Clip&Talk",
                 "activate title FREEWARE VERSION of process 4242 or class Clip&Talk"}));
  }

  // The keys that close the speech program go only to its own windows: the
  // reminder when it is up, and nowhere when neither window is there or
  // another program's window has come in front by then.
  void exitTypesOnlyIntoTheSpeechProgramsWindows() {
    struct Row {
      const char* name;
      std::set<std::string> windows;
      bool anotherProgramInFront;
      std::vector<std::string> keys;
    };
    const Row rows[] = {
        {"the reminder is up",
         {"Clip&Talk 2.0", "FREEWARE VERSION"},
         false,
         {"keys ~ to FREEWARE VERSION", "keys %({F4}) to FREEWARE VERSION"}},
        {"no speech program", {}, false, {}},
        {"another program in front at the end", {"Clip&Talk 2.0"}, true, {}},
    };
    for (const Row& row : rows) {
      DesktopFixture fixture;
      MainMenuWindow& menu = fixture.start().mainMenu();
      fixture.windows->activeTitles = row.windows;
      fixture.windows->refuseKeys = row.anotherProgramInFront;
      button(menu, "Command3")->click();
      QTRY_VERIFY_WITH_TIMEOUT(!fixture.endings.empty(), 4000);
      std::vector<std::string> keys;
      for (const auto& call : fixture.windows->calls) {
        if (call.rfind("keys ", 0) == 0) keys.push_back(call);
      }
      QVERIFY2(keys == row.keys, row.name);
    }
  }
};

QTEST_MAIN(MainMenuTest)
#include "MainMenu_qtest.moc"
