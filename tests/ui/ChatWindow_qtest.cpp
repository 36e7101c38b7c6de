// The chat window: its controls, the OK press, the menu ticks, the names,
// the exit, and what its activation and its loss do.

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <iostream>
#include <sstream>

#include "DesktopFixture.h"
#include "qtshared/Notices.h"
#include "speechclient/VoiceListener.h"
#include "ui/FaceSettingsWindow.h"
#include "ui/QtDialogs.h"
#include "ui/ReplyDisplay.h"
#include "ui/Twips.h"

using namespace zax;
using namespace zax::test;

namespace {

// Presses OK for `line` without the event loop, which would let the face's
// real timer tick beside the test's clock.
void pressOk(ChatWindow& chat, const QString& line) {
  chat.findChild<QLineEdit*>("Text1")->setText(line);
  chat.pressOk();
}

// A chat whose lips follow the voice, just after a reply to "hello" was
// handed over, on the test's clock.
struct VoiceFollowingChat {
  // Lips Follow the Voice is ticked, as for every user who never chose.
  VoiceFollowingChat() : chat(fixture.startChat()), clock(chat, fixture.steadyClock) {
    pressOk(chat, "hello");
  }
  DesktopFixture fixture;
  ChatWindow& chat;
  FakeTimerClock clock;
  const ConversationState& state = fixture.session->state();
};

}  // namespace

class ChatWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // No speech program on the desktop's session bus is heard: the tests
    // tell the window the voice themselves.
    QVERIFY(configHome_.isValid());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + configHome_.filePath("no-bus").toUtf8());
  }

  void controlsCarryTheirDesignNamesPlacesAndTexts() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    QCOMPARE(chat.objectName(), QString("Form1"));
    QCOMPARE(chat.windowTitle(), QString("Omni Zax"));
    QCOMPARE(chat.centralWidget()->size(), twipsSize(9300, 5430));
    QVERIFY(chat.width() == twips(9300) && chat.minimumSize() == chat.maximumSize());

    struct Control {
      const char* name;
      QRect geometry;
      const char* text;  // nullptr: not a label
    };
    const Control controls[] = {
        {"Picture3", twipsRect(240, 960, 2120, 1935), nullptr},
        {"Text2", twipsRect(2400, 840, 6615, 2295), nullptr},
        {"Text1", twipsRect(240, 4080, 8775, 420), nullptr},
        {"Command1", twipsRect(660, 1680, 315, 315), nullptr},
        {"Label2", twipsRect(1320, 1320, 855, 255), "BOB"},
        {"Label4", twipsRect(2400, 4800, 4695, 495), "I Learned Something new."},
    };
    for (const Control& control : controls) {
      auto* widget = chat.findChild<QWidget*>(control.name);
      QVERIFY2(widget, control.name);
      QCOMPARE(widget->geometry(), control.geometry);
      if (control.text) QCOMPARE(qobject_cast<QLabel*>(widget)->text(), QString(control.text));
    }
    QCOMPARE(chat.findChild<QLabel*>("Label1")->text(), QString("OMNI ZAX"));
    QCOMPARE(chat.findChild<QLabel*>("Label1")->pos(), twipsPoint(3120, 120));
    QCOMPARE(chat.findChild<QLabel*>("Label3")->text(), QString("BOB"));
    QCOMPARE(chat.findChild<QLineEdit*>("Text1")->maxLength(), 32767);
    QVERIFY(!chat.findChild<QLabel*>("Label4")->isVisible());
    for (const char* frame : {"ZAX1", "ZAX2", "ZAX3", "ZAX4", "ZAX5"}) {
      QCOMPARE(chat.findChild<QLabel*>(frame)->x(), twips(9840));
    }
    QVERIFY(chat.findChild<QTimer*>("Timer2")->isActive());

    struct Item {
      const char* name;
      const char* caption;
      bool ticked;
    };
    const Item items[] = {
        {"MenuLoad", "&Load Person...", false},
        {"MenuSave", "Save File: BOB", false},
        {"MenuExit", "E&xit", false},
        {"MenuAuto", "Use &Automatic Learning", true},
        {"MenuTeach", "&Teach ZAX Something New...", false},
        {"MenuEdit", "&Edit Knowledge File...", false},
        {"CHECK1", "Use &Knowledge Files", true},
        {"MenuProgram", "Allow &Program Executing", true},
        {"MenuList", "Update Program &List...", false},
        {"MenuCName", "Change &Computer's Name...", false},
        {"MenuPName", "Change &Person's Name...", false},
        {"MenuFace", "&Face Settings...", false},
        {"MenuMusic", "Restart &Music", false},
        {"MenuPlayMusic", "Play M&usic", true},
        {"MenuSpeech", "&Speech Settings...", false},
        {"MenuLipSync", "Lips Follow the &Voice", true},
        {"MenuScreenReader", "Screen Reader Speaks &Replies", true},
        {"MenuContents", "&Contents", false},
        {"MenuAbout", "&About Omni ZAX...", false},
    };
    for (const Item& item : items) {
      QAction* action = fixture.menuItem(item.name);
      QVERIFY2(action, item.name);
      QCOMPARE(action->text(), QString(item.caption));
      QCOMPARE(action->isChecked(), item.ticked);
    }
    QCOMPARE(fixture.menuItem("MenuContents")->shortcut(), QKeySequence(Qt::Key_F1));
    QStringList menus;
    for (QAction* menu : chat.menuBar()->actions()) menus << menu->text();
    QCOMPARE(menus, QStringList({"&File", "&Learning", "&Options", "&Help"}));
  }

  void anOkPressShowsTheReplyAndHandsItsSpokenFormOver() {
    DesktopFixture fixture;
    fixture.startChat();
    QCOMPARE(fixture.display(), QString("HI!  TYPE TO ME."));
    // The face rests between ticks of over two seconds; the mouth moves
    // with the reply at once, not at the face's next tick.
    auto* faceTimer = fixture.session->chat().findChild<QTimer*>("Timer2");
    QTRY_VERIFY_WITH_TIMEOUT(faceTimer->isActive() && faceTimer->remainingTime() > 1500, 10000);
    fixture.say("you are stupid");
    QVERIFY(faceTimer->isActive());
    QVERIFY2(faceTimer->remainingTime() < 500,
             qPrintable(QString::number(faceTimer->remainingTime())));
    QCOMPARE(fixture.display(), QString("DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES."));
    QCOMPARE(fixture.speech->text,
             std::string("don't call me rude names.  i don't call you rude names."));
    QVERIFY(fixture.session->state().isTalking);
    QCOMPARE(fixture.session->state().text(Slot::insults), std::string("1"));
    auto* input = fixture.session->chat().findChild<QLineEdit*>("Text1");
    QCOMPARE(input->selectedText(), QString("you are stupid"));  // ready to be typed over

    // Esc presses OK too; a line of one character gets the fixed prompt,
    // and nothing is handed over to be spoken.
    fixture.speech->text = "earlier";
    QVERIFY(QTest::qWaitForWindowActive(&fixture.session->chat()));
    input->setText("A");
    QTest::keyClick(input, Qt::Key_Escape);
    QCOMPARE(fixture.display(), QString("TALK TO ME DON'T BE SHY."));
    QCOMPARE(fixture.speech->text, std::string("earlier"));
  }

  // While a screen reader runs, a reply is heard once: by the screen reader
  // (the display announced, the voice left out) or, once the user has
  // unticked it, by the voice alone. Without a screen reader the voice
  // speaks and the display is announced all the same.
  void aReplyIsHeardOnceWhileAScreenReaderRuns() {
    struct Row {
      bool screenReaderRuns;
      bool screenReaderChosen;
      bool voiced;
      bool announced;
    };
    for (const Row& row : {Row{false, true, true, true}, Row{true, true, false, true},
                           Row{true, false, true, false}, Row{false, false, true, true}}) {
      DesktopFixture fixture;
      ChatWindow& chat = fixture.startChat();
      fixture.screenReaders->runs = row.screenReaderRuns;
      QAction* choice = fixture.menuItem("MenuScreenReader");
      if (choice->isChecked() != row.screenReaderChosen) choice->trigger();
      QSignalSpy announced(chat.findChild<ReplyDisplay*>("Text2"), &ReplyDisplay::announced);
      pressOk(chat, "hello");
      const QString what = QString("screen reader %1, %2 chosen")
                               .arg(row.screenReaderRuns ? "runs" : "does not run",
                                    row.screenReaderChosen ? "it" : "the voice");
      QCOMPARE(fixture.display(), QString("HI BOB"));
      QVERIFY2((fixture.speech->texts == 1) == row.voiced, qPrintable(what));
      QVERIFY2((announced.count() == 1) == row.announced, qPrintable(what));
    }
  }

  void aReplyOfSeveralSegmentsIsShownOnSeveralLines() {
    DesktopFixture fixture;
    fixture.startChat();
    fixture.say("hello. i am sad");
    QCOMPARE(fixture.display(), QString("HI BOB|WHY?  WHAT'S THE MATTER?"));
  }

  void theMenuTicksReachTheRules() {
    struct Row {
      const char* untick;  // nullptr: all ticked
      bool learned;        // LEARN.DAT was written
      bool noticeShown;
      bool programStarted;
    };
    const Row rows[] = {
        {nullptr, true, false, true},
        {"MenuAuto", false, false, true},
        {"CHECK1", true, true, true},  // nothing clears the notice without the lookup
        {"MenuProgram", true, false, false},
    };
    for (const Row& row : rows) {
      DesktopFixture fixture;
      fixture.folder.write("PROGRAMS.DAT", "Paint\r\n\"/apps/Paint.desktop\"\r\n");
      ChatWindow& chat = fixture.startChat();
      if (row.untick) fixture.menuItem(row.untick)->trigger();
      fixture.say("the sky is blue");
      fixture.say("run paint");
      const QString name = row.untick ? row.untick : "none";
      QVERIFY2(std::filesystem::exists(fixture.folder / "LEARN.DAT") == row.learned,
               qPrintable(name));
      QVERIFY2(chat.findChild<QLabel*>("Label4")->isVisible() == row.noticeShown, qPrintable(name));
      QVERIFY2(!fixture.shell->opened.empty() == row.programStarted, qPrintable(name));
    }
  }

  // A program started for a reply takes the focus while a screen reader
  // may still say the reply: once the chat is back in front, the reply is
  // announced again, once. A reply that started nothing, or that the voice
  // alone spoke, is not.
  void aReplyCutOffByTheProgramItStartedIsAnnouncedAgainOnReturn() {
    struct Row {
      const char* line;
      bool screenReaderChosen;
      int announcedAgain;
    };
    for (const Row& row :
         {Row{"run paint", true, 1}, Row{"hello", true, 0}, Row{"run paint", false, 0}}) {
      DesktopFixture fixture;
      fixture.folder.write("PROGRAMS.DAT", "Paint\r\n\"/apps/Paint.desktop\"\r\n");
      ChatWindow& chat = fixture.startChat();
      fixture.screenReaders->runs = true;
      if (!row.screenReaderChosen) fixture.menuItem("MenuScreenReader")->trigger();
      pressOk(chat, row.line);
      QSignalSpy announced(chat.findChild<ReplyDisplay*>("Text2"), &ReplyDisplay::announced);
      for (int away = 0; away < 2; ++away) {
        QEvent left(QEvent::WindowDeactivate);
        QApplication::sendEvent(&chat, &left);
        QEvent back(QEvent::WindowActivate);
        QApplication::sendEvent(&chat, &back);
      }
      QVERIFY2(announced.count() == row.announcedAgain, row.line);
    }
  }

  // A fact that cannot be stored is told on standard error, naming the
  // file, once however many facts are lost; the reply claims nothing.
  void aFactThatCannotBeStoredIsToldOnceOnStandardError() {
    DesktopFixture fixture;
    std::filesystem::create_symlink(fixture.folder / "elsewhere", fixture.folder / "LEARN.DAT");
    fixture.startChat();
    std::ostringstream told;
    std::streambuf* const standardError = std::cerr.rdbuf(told.rdbuf());
    fixture.say("the sky is blue");
    const QString reply = fixture.display();
    fixture.say("the grass is green");
    std::cerr.rdbuf(standardError);
    const std::string expected = "omnizax: cannot write " +
                                 (fixture.folder / "LEARN.DAT").string() +
                                 " (Too many levels of symbolic links): what is learned is not "
                                 "kept\n";
    QCOMPARE(told.str(), expected);
    QVERIFY2(!reply.contains("LEARNED"), qPrintable(reply));
    QVERIFY(!std::filesystem::exists(fixture.folder / "elsewhere"));
  }

  void clicksOnTheNameLabelsRenameThePersonaAndThePerson() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    fixture.dialogs->inputAnswers = {" hal ", "tom", "HAL"};
    QTest::mouseClick(chat.findChild<QLabel*>("Label1"), Qt::LeftButton);
    QCOMPARE(chat.findChild<QLabel*>("Label1")->text(), QString("HAL"));
    QCOMPARE(fixture.dialogs->inputs.back().title, std::string("Change Computer's Name"));
    QCOMPARE(fixture.dialogs->inputs.back().defaultText, std::string("OMNI ZAX"));

    QTest::mouseClick(chat.findChild<QLabel*>("Label3"), Qt::LeftButton);
    QCOMPARE(chat.findChild<QLabel*>("Label2")->text(), QString("TOM"));
    QCOMPARE(chat.findChild<QLabel*>("Label3")->text(), QString("TOM"));
    QCOMPARE(fixture.menuItem("MenuSave")->text(), QString("Save File: TOM"));
    QCOMPARE(fixture.dialogs->inputs.back().text, std::string("What do you want your name to be?"));

    QTest::mouseClick(chat.findChild<QLabel*>("Label3"), Qt::LeftButton);  // "HAL" again
    QCOMPARE(fixture.dialogs->messageTexts().back(),
             std::string("We can't both have the same name."));
    QCOMPARE(chat.findChild<QLabel*>("Label2")->text(), QString("TOM"));

    // The person's own name label only tells what it holds.
    QMetaObject::invokeMethod(chat.findChild<QLabel*>("Label2"), "clicked");
    QCOMPARE(fixture.dialogs->messageTexts().back(), std::string("Hopefully TOM is your name"));

    fixture.say("hello");
    QCOMPARE(fixture.display(), QString("HI TOM"));
  }

  void exitSavesOnYesForgetsOnNoAndStaysOnCancel() {
    struct Row {
      Answer answer;
      bool fileWritten;
      bool chatShown;
      bool freshChat;  // the chat window was closed, not hidden
    };
    const Row rows[] = {
        {Answer::yes, true, false, true},
        {Answer::no, false, false, false},
        {Answer::cancel, false, true, false},
    };
    for (const Row& row : rows) {
      DesktopFixture fixture;
      ChatWindow* chat = &fixture.startChat();
      fixture.menuItem("CHECK1")->trigger();  // a tick a hidden window keeps
      fixture.dialogs->answer = row.answer;
      fixture.menuItem("MenuExit")->trigger();
      QCoreApplication::processEvents();
      const auto answer = static_cast<int>(row.answer);
      QCOMPARE(fixture.dialogs->messages.front().title, std::string("Exit Omni ZAX"));
      QCOMPARE(fixture.dialogs->messages.front().text,
               std::string("Would you like to save the changes in the file BOB"));
      QVERIFY2(std::filesystem::exists(fixture.folder / "BOB.ZAX") == row.fileWritten,
               qPrintable(QString::number(answer)));
      QVERIFY2(chat->isVisible() == row.chatShown, qPrintable(QString::number(answer)));
      QVERIFY2(fixture.session->mainMenu().isVisible() == !row.chatShown,
               qPrintable(QString::number(answer)));
      if (row.chatShown) continue;
      QCOMPARE(fixture.dialogs->messages.size(), std::size_t{2});
      const std::string& summary = fixture.dialogs->messages.back().text;
      QVERIFY(summary.starts_with(row.fileWritten ? "Your file was automaticaly saved as BOB.ZAX"
                                                  : "Since you're erasing my memory of you"));
      const QPointer<ChatWindow> old = chat;
      // A closed window goes once the events of its exit are handled.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCOMPARE(old.isNull(), row.freshChat);
      if (!row.freshChat) QCOMPARE(&fixture.session->chat(), chat);  // the same, only hidden
      QCOMPARE(fixture.menuItem("CHECK1")->isChecked(), row.freshChat);
    }
  }

  void anotherWindowOverTheChatEmptiesItAndStopsTheFace() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    fixture.say("hello");
    auto* timer = chat.findChild<QTimer*>("Timer2");
    bool emptiedMeanwhile = false;
    QTimer::singleShot(0, [&] {
      emptiedMeanwhile = fixture.display().isEmpty() &&
                         chat.findChild<QLineEdit*>("Text1")->text().isEmpty() &&
                         !timer->isActive();
      fixture.session->faceSettingsWindow().accept();
    });
    fixture.menuItem("MenuFace")->trigger();
    QVERIFY(emptiedMeanwhile);
    QVERIFY(timer->isActive());
    QCOMPARE(fixture.menuItem("MenuSave")->text(), QString("Save File: BOB"));
    // A message box is no window of the program: the display stays.
    fixture.say("hello");
    bool keptMeanwhile = false;
    QTimer::singleShot(50, [&] {
      keptMeanwhile = !fixture.display().isEmpty() && timer->isActive();
      QApplication::activeModalWidget()->close();
    });
    QtDialogs qtDialogs;
    static_cast<Dialogs&>(qtDialogs).messageBox("A box over the chat window");
    QVERIFY(keptMeanwhile);
    QVERIFY(!fixture.display().isEmpty());
  }

  void aMoodLimitShowsItsMessageAndEndsTheProgramUnsaved() {
    DesktopFixture fixture;
    fixture.startChat();
    for (int i = 0; i < 4 && fixture.endings.empty(); ++i) fixture.say("I hate you");
    QCOMPARE(fixture.endings, std::vector<int>{3});
    QVERIFY(fixture.dialogs->messageTexts().back().starts_with(
        "Since you hate me so much I don't want to talk to you, GOOD BYE!"));
    QVERIFY(!std::filesystem::exists(fixture.folder / "BOB.ZAX"));
  }

  void theFirstConversationAfterTheSetupIsGreetedAtLength() {
    DesktopFixture fixture;
    fixture.startAfterSetup();
    fixture.session->openNewPerson();
    QVERIFY(fixture.speech->text.starts_with("Please click on, new mail person"));
    fixture.dialogs->inputAnswers.push_back("BOB");
    fixture.session->newPerson()->findChild<QPushButton*>("Command1")->click();
    QVERIFY(fixture.display().startsWith("HELLO, I AM OMNI ZAX.  PLEASE START THE CONVERSATION"));
    QVERIFY(fixture.speech->text.find("try typing in, run paint, and see") != std::string::npos);
    QVERIFY(!fixture.session->firstRun());
  }

  // While a screen reader runs, it gives the first-use greetings, the tour
  // and the hint worded for the keys; the persona's voice keeps quiet.
  void theFirstUseGreetingsReachAScreenReaderWordedForTheKeys() {
    DesktopFixture fixture;
    fixture.screenReaders->runs = true;
    MainMenuWindow& menu = fixture.startAfterSetup().mainMenu();
    QSignalSpy toured(&control<NoticeLabel>(menu, "Notice"), &NoticeLabel::announced);
    menu.findChild<QTimer*>("Timer1")->setInterval(0);
    QVERIFY(toured.wait());
    QVERIFY(control<NoticeLabel>(menu, "Notice")
                .text()
                .contains(
                    "quick tour.  Press Alt+N, new person, to start a new conversation with me."));
    fixture.session->openNewPerson();
    QVERIFY(control<NoticeLabel>(*fixture.session->newPerson(), "Notice")
                .text()
                .startsWith("Please press Alt+M, new male person, if you are male"));
    fixture.dialogs->inputAnswers.push_back("BOB");
    fixture.session->newPerson()->findChild<QPushButton*>("Command1")->click();
    QVERIFY(fixture.display().startsWith("HELLO, I AM OMNI ZAX.  PLEASE START THE CONVERSATION"));
    QCOMPARE(fixture.speech->texts, 0);
  }

  void theOptionsAndHelpItemsReachMusicSpeechAndHelp() {
    DesktopFixture fixture;
    fixture.folder.write(
        "PROGRAMS.DAT",
        "Clip&Talk 2.0\r\n\"/apps/cliptalk.desktop\"\r\n"
        "Speech Dictionary Editor\r\n\"/apps/speech-dictionary-editor.desktop\"\r\n");
    fixture.startChat();
    fixture.music->calls.clear();
    fixture.shell->opened.clear();
    fixture.menuItem("MenuMusic")->trigger();
    QCOMPARE(fixture.music->calls, std::vector<std::string>{"play ZAX2.MID"});
    fixture.menuItem("MenuSpeech")->trigger();
    QCOMPARE(fixture.shell->opened,
             std::vector<std::string>{"/apps/speech-dictionary-editor.desktop"});
    fixture.menuItem("MenuContents")->trigger();
    QCOMPARE(fixture.music->calls.back(), std::string("play zax3.mid"));
    QVERIFY(QString::fromStdString(fixture.shell->opened.back()).endsWith("OMNIZAX.HLP"));
  }

  void theLearnedNoticeTellsAboutTheAuthor() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    QMetaObject::invokeMethod(chat.findChild<QLabel*>("Label4"), "clicked");
    QCOMPARE(fixture.dialogs->messages.back().title, std::string("About the Author"));
  }

  void personFilesAreSavedAndLoadedThroughTheFileMenu() {
    DesktopFixture fixture;
    fixture.folder.write("FACE.INI", "NORMAL\r\nFACE2\r\n");
    ChatWindow* chat = &fixture.startChat();
    fixture.say("you are stupid");
    fixture.menuItem("MenuSave")->trigger();
    QVERIFY(fixture.dialogs->messageTexts().back().starts_with(
        "Your file was automaticaly saved as BOB.ZAX with the following information about you: "));
    QVERIFY(std::filesystem::exists(fixture.folder / "BOB.ZAX"));

    // Loading closes the chat window and opens it afresh for the loaded person.
    fixture.dialogs->inputAnswers.push_back("ANN");
    fixture.dialogs->answer = Answer::no;
    chat->findChild<QLabel*>("Label1")->setText("HAL");
    fixture.dialogs->filesToOpen = {"notes.txt", "BOB.ZAX"};
    fixture.menuItem("MenuLoad")->trigger();
    QCOMPARE(fixture.dialogs->filters.front(), std::string("Omni ZAX Files (*.ZAX)|*.ZAX"));
    QCOMPARE(fixture.dialogs->messageTexts().back(), std::string("This is not a Omni ZAX file!"));
    QCoreApplication::processEvents();
    ChatWindow& fresh = fixture.session->chat();
    QVERIFY(&fresh != chat);
    QVERIFY(fresh.isVisible());
    QCOMPARE(fresh.findChild<QLabel*>("Label1")->text(), QString("OMNI ZAX"));
    QCOMPARE(fresh.findChild<QLabel*>("Label2")->text(), QString("BOB"));
    QCOMPARE(fresh.face().drawing.picture, FacePicture::lens1);  // the face in force
    QCOMPARE(fixture.session->state().text(Slot::insults), std::string("1"));
  }

  // Ticked for a user who never chose; a choice once made is kept.
  void theLipsFollowTheVoiceTickIsRememberedApartFromFaceIni() {
    const QString settings = configHome_.filePath("omnizax.conf");
    {
      DesktopFixture fixture(settings);
      ChatWindow& chat = fixture.startChat();
      QAction* item = fixture.menuItem("MenuLipSync");
      QVERIFY(item->isCheckable() && item->isChecked());
      QVERIFY(chat.voiceListener());
      const std::string faceIni = fixture.folder.read("FACE.INI");
      item->trigger();
      QVERIFY(!item->isChecked());
      QVERIFY(!chat.voiceListener());
      QCOMPARE(fixture.folder.read("FACE.INI"), faceIni);
    }
    QVERIFY(QFile::exists(settings));
    {
      DesktopFixture nextRun(settings);
      ChatWindow& chat = nextRun.startChat();
      QVERIFY(!nextRun.menuItem("MenuLipSync")->isChecked());
      QVERIFY(!chat.voiceListener());
      nextRun.menuItem("MenuLipSync")->trigger();
      QVERIFY(chat.voiceListener());
    }
    DesktopFixture runAfter(settings);
    runAfter.startChat();
    QVERIFY(runAfter.menuItem("MenuLipSync")->isChecked());
  }

  // A short reply's counted talk lasts about 1.2 s at the normal speed; the
  // face's timer and the voice's times run on the test's clock.
  void tickedTheMouthMovesWhileTheVoiceIsHeardAndNoLonger() {
    VoiceFollowingChat ticked;
    auto& [fixture, chat, clock, state] = ticked;
    emit chat.voiceListener()->soundStarted(41);
    emit chat.voiceListener()->wordHeard(41);
    clock.advance(2500);
    QVERIFY(state.isTalking);
    QVERIFY(chat.face().drawing.oval.visible);
    emit chat.voiceListener()->soundEnded(41, false);
    const long ended = clock.now();
    while (state.isTalking && clock.now() - ended < 2000) clock.advance(1);
    QVERIFY(!state.isTalking);
    QVERIFY2(clock.now() - ended < 400, qPrintable(QString::number(clock.now() - ended)));
    QVERIFY(!chat.face().drawing.oval.visible);
  }

  void tickedWithoutAnAnswerTheMouthTalksItsCount() {
    VoiceFollowingChat ticked;
    auto& [fixture, chat, clock, state] = ticked;
    const long pressed = clock.now();
    while (state.isTalking && clock.now() - pressed < 5000) clock.advance(1);
    QVERIFY(!state.isTalking);
    QVERIFY2(clock.now() - pressed < 1500, qPrintable(QString::number(clock.now() - pressed)));
    // A voice that starts after the face stopped waiting is not the reply's.
    clock.advance(std::max<long>(0, kVoiceAnswerWait.count() + 200 - (clock.now() - pressed)));
    emit chat.voiceListener()->soundStarted(42);
    clock.advance(300);
    QVERIFY(!state.isTalking);
  }

  // The counted talk may end before the voice starts; the face, resting on
  // its long tick by then, talks again as soon as the voice is heard.
  void aVoiceThatStartsLateWakesTheRestingFaceAtOnce() {
    VoiceFollowingChat ticked;
    auto& [fixture, chat, clock, state] = ticked;
    auto* faceTimer = chat.findChild<QTimer*>("Timer2");
    while ((state.isTalking || faceTimer->interval() < 1000) && clock.now() < 5000) {
      clock.advance(1);  // the talk, and the blink after it
    }
    QVERIFY(clock.now() < kVoiceAnswerWait.count());
    emit chat.voiceListener()->soundStarted(43);
    clock.advance(1);
    QVERIFY(state.isTalking);
  }

  // The help names every item of the chat window's menus as the menu shows it.
  void theHelpNamesEveryMenuItem() {
    QFile file(OMNIZAX_SOURCE_DIR "/assets/OMNIZAX.HLP");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString help = QString::fromUtf8(file.readAll());
    help.remove(QRegularExpression("<[^>]*>")).replace("&amp;", "&");
    help = help.simplified();
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    for (QAction* menu : chat.menuBar()->actions()) {
      for (QAction* item : menu->menu()->actions()) {
        if (item->isSeparator()) continue;
        QString caption = item->text().remove('&').remove("...");
        caption.replace("BOB", "NAME");  // the person's name on the save item
        QVERIFY2(help.contains(caption), qPrintable(caption));
      }
    }
  }

 private:
  QTemporaryDir configHome_;
};

QTEST_MAIN(ChatWindowTest)
#include "ChatWindow_qtest.moc"
