// FRMLRN, the teach window, opened from the chat window's Learning menu.

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <filesystem>

#include "ui/ChatWindow.h"
#include "ui/DesktopFixture.h"
#include "ui/KnowledgeEditorWindow.h"
#include "ui/TeachWindow.h"

namespace zax::test {
namespace {

// The controls by their design names.
constexpr const char* kUserTypes = "Text1";
constexpr const char* kZaxTypes = "Text2";
constexpr const char* kSentence = "Option1";
constexpr const char* kPhrase = "Option2";
constexpr const char* kOk = "Command1";
constexpr const char* kCancel = "Command2";
constexpr const char* kHelp = "Command3";
constexpr const char* kEditKnowledge = "Command4";

ChatWindow& openChatFor(DesktopFixture& fixture) { return fixture.startChat("BOB"); }

QLineEdit& chatInput(ChatWindow& chat) { return control<QLineEdit>(chat, "Text1"); }
QString chatDisplay(ChatWindow& chat) { return control<QLabel>(chat, "Text2").text(); }

void say(ChatWindow& chat, const QString& line) {
  chatInput(chat).setText(line);
  chat.pressOk();
}

// Types the chat line `input`, then teaches through the window what `act` does.
void teach(ChatWindow& chat, const QString& input, std::function<void(TeachWindow&)> act) {
  chatInput(chat).setText(input);
  whenModalShows<TeachWindow>(std::move(act));
  chat.findChild<QAction*>("MenuTeach")->trigger();
}

void typeReply(TeachWindow& window, const QString& reply, const char* option) {
  control<QLineEdit>(window, kZaxTypes).setText(reply);
  if (option) control<QRadioButton>(window, option).click();
}

}  // namespace

class TeachWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithTheInputLineAndNoKindChosen();
  void okStoresTheCleanedTextsAndShowsTheReply();
  void aTaughtPhraseAnswersALongerSentence();
  void anEmptiedUserLineStoresAnEmptyTrigger();
  void cancelWritesNothingAndGivesTheLineBack();
  void enterPressesTheFocusedButtonElseOk();
  void anUnwritableFileClosesTheWindowAllTheSame();
  void helpShowsItsTwentyOneLines();
  void theEditButtonOpensTheEditorAndClosesTheWindow();
};

void TeachWindowTest::opensWithTheInputLineAndNoKindChosen() {
  DesktopFixture fixture;
  ChatWindow& chat = openChatFor(fixture);
  teach(chat, "Rover ran away", [](TeachWindow& window) {
    QCOMPARE(window.windowTitle(), QString("Teach ZAX"));
    QCOMPARE(control<QLineEdit>(window, kUserTypes).text(), QString("Rover ran away"));
    QCOMPARE(window.focusWidget(), &control<QLineEdit>(window, kZaxTypes));
    QVERIFY(!control<QRadioButton>(window, kSentence).isChecked());
    QVERIFY(!control<QRadioButton>(window, kPhrase).isChecked());
    QVERIFY(control<QPushButton>(window, kOk).isDefault());
    // The heading stops where the sentence would follow; to a screen
    // reader it goes on with the sentence, and names it.
    const QLabel& heading = control<QLabel>(window, "Label1");
    QCOMPARE(heading.accessibleName(),
             QString("What do you want ZAX's responce to be for: Rover ran away"));
    QCOMPARE(heading.accessibleDescription(), QString("Rover ran away"));
    QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&heading))
                 ->text(QAccessible::Name),
             heading.accessibleName());
  });
}

void TeachWindowTest::okStoresTheCleanedTextsAndShowsTheReply() {
  DesktopFixture fixture;
  ChatWindow& chat = openChatFor(fixture);
  QString replyBoxAfterOk;
  teach(chat, "Rover ran away...", [&](TeachWindow& window) {
    // No option chosen: a sentence record.
    typeReply(window, "  that's too bad?!", nullptr);
    control<QPushButton>(window, kOk).click();
    replyBoxAfterOk = control<QLineEdit>(window, kZaxTypes).text();
  });
  QCOMPARE(fixture.folder.read("LEARN.DAT"),
           std::string("False\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD\r\n"));
  QCOMPARE(replyBoxAfterOk, QString("THAT'S TOO BAD"));
  QCOMPARE(chatDisplay(chat), QString("THAT'S TOO BAD"));
  QCOMPARE(chatInput(chat).text(), QString("Rover ran away..."));
  QCOMPARE(chatInput(chat).selectedText(), QString("Rover ran away..."));
  QCOMPARE(chat.focusWidget(), &chatInput(chat));
}

void TeachWindowTest::aTaughtPhraseAnswersALongerSentence() {
  DesktopFixture fixture;
  ChatWindow& chat = openChatFor(fixture);
  say(chat, "Rover ran away");
  teach(chat, "Rover ran away", [](TeachWindow& window) {
    typeReply(window, "That's too bad", kPhrase);
    control<QPushButton>(window, kOk).click();
  });
  QCOMPARE(fixture.folder.read("LEARN.DAT"),
           std::string("True\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD\r\n"));
  say(chat, "I think rover ran away again");
  QCOMPARE(chatDisplay(chat), QString("THAT'S TOO BAD"));
}

void TeachWindowTest::anEmptiedUserLineStoresAnEmptyTrigger() {
  DesktopFixture fixture;
  ChatWindow& chat = openChatFor(fixture);
  teach(chat, "Rover ran away", [](TeachWindow& window) {
    control<QLineEdit>(window, kUserTypes).clear();
    typeReply(window, "I hear you", kPhrase);
    control<QPushButton>(window, kOk).click();
  });
  QCOMPARE(fixture.folder.read("LEARN.DAT"), std::string("True\r\n\r\nI HEAR YOU\r\n"));
  say(chat, "The cat sat on the mat");
  QCOMPARE(chatDisplay(chat), QString("I HEAR YOU"));
}

void TeachWindowTest::cancelWritesNothingAndGivesTheLineBack() {
  DesktopFixture fixture;
  ChatWindow& chat = openChatFor(fixture);
  say(chat, "Hello there");
  QVERIFY(!chatDisplay(chat).isEmpty());
  teach(chat, "Rover ran away", [](TeachWindow& window) {
    typeReply(window, "That's too bad", kSentence);
    control<QPushButton>(window, kCancel).click();
  });
  QVERIFY(!std::filesystem::exists(fixture.folder / "LEARN.DAT"));
  QCOMPARE(chatDisplay(chat), QString());
  QCOMPARE(chatInput(chat).text(), QString("Rover ran away"));
  QCOMPARE(chatInput(chat).selectedText(), QString("Rover ran away"));
}

void TeachWindowTest::enterPressesTheFocusedButtonElseOk() {
  struct Row {
    const char* focused;
    bool stored;  // LEARN.DAT holds the record afterwards
    bool helpShown;
  };
  for (const Row& row : {Row{kCancel, false, false}, Row{kHelp, false, true}, Row{kOk, true, false},
                         Row{kZaxTypes, true, false}, Row{kPhrase, true, false}}) {
    DesktopFixture fixture;
    ChatWindow& chat = openChatFor(fixture);
    teach(chat, "Rover ran away", [&](TeachWindow& window) {
      typeReply(window, "That's too bad", nullptr);
      QWidget& focused = control<QWidget>(window, row.focused);
      focused.setFocus();
      QTest::keyClick(&focused, Qt::Key_Return);
      QVERIFY2(window.isVisible() == row.helpShown, row.focused);
    });
    QVERIFY2(std::filesystem::exists(fixture.folder / "LEARN.DAT") == row.stored, row.focused);
    QVERIFY2(fixture.dialogs->messages.size() == (row.helpShown ? 1u : 0u), row.focused);
  }
}

void TeachWindowTest::anUnwritableFileClosesTheWindowAllTheSame() {
  DesktopFixture fixture;
  // A folder in the file's place cannot be appended to, not even by root,
  // for whom a read-only file would still be writable.
  std::filesystem::create_directory(fixture.folder / "LEARN.DAT");
  ChatWindow& chat = openChatFor(fixture);
  bool stillOpen = true;
  teach(chat, "Rover ran away", [&](TeachWindow& window) {
    typeReply(window, "That's too bad", kPhrase);
    control<QPushButton>(window, kOk).click();
    stillOpen = window.isVisible();
  });
  QVERIFY(!stillOpen);
  QVERIFY(std::filesystem::is_empty(fixture.folder / "LEARN.DAT"));
  QCOMPARE(fixture.dialogs->messages.size(), std::size_t{0});
  QCOMPARE(chatDisplay(chat), QString("THAT'S TOO BAD"));
}

void TeachWindowTest::helpShowsItsTwentyOneLines() {
  DesktopFixture fixture;
  ChatWindow& chat = openChatFor(fixture);
  teach(chat, "Rover ran away", [](TeachWindow& window) {
    control<QPushButton>(window, kHelp).click();
    QVERIFY(window.isVisible());
  });
  QCOMPARE(fixture.dialogs->messages.size(), std::size_t{1});
  const auto& help = fixture.dialogs->messages.front();
  QCOMPARE(help.title, std::string("Help for ZAX's learning Routine"));
  QCOMPARE(std::count(help.text.begin(), help.text.end(), '\n'), 21);
  QVERIFY(
      help.text.starts_with("You can teach Omni ZAX a responce for your sentence.  Just\n"
                            "type in a responce you think ZAX should have said.  Example:\n\n"));
  QVERIFY(
      help.text.ends_with("\n      I think Rover ran away again.\n"
                          "      ogoeorrkkrkjtRover ran awaydflkkjfkffkfk\n"));
}

void TeachWindowTest::theEditButtonOpensTheEditorAndClosesTheWindow() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", "False\r\nHI\r\nHELLO\r\n");
  ChatWindow& chat = openChatFor(fixture);
  bool editorShown = false;
  bool workingCopyWhileOpen = false;
  teach(chat, "Rover ran away", [&](TeachWindow& window) {
    whenModalShows<KnowledgeEditorWindow>([&](KnowledgeEditorWindow& editor) {
      editorShown = true;
      workingCopyWhileOpen = std::filesystem::exists(fixture.folder / "LEARNTMP.TMP");
      control<QPushButton>(editor, "Command3").click();  // Finish
    });
    control<QPushButton>(window, kEditKnowledge).click();
    QVERIFY(!window.isVisible());
  });
  QVERIFY(editorShown);
  QVERIFY(workingCopyWhileOpen);
  QVERIFY(!std::filesystem::exists(fixture.folder / "LEARNTMP.TMP"));
  QCOMPARE(fixture.folder.read("LEARN.DAT"), std::string("False\r\nHI\r\nHELLO\r\n"));
  QCOMPARE(chatDisplay(chat), QString());
  QCOMPARE(chatInput(chat).text(), QString("Rover ran away"));
}

}  // namespace zax::test

QTEST_MAIN(zax::test::TeachWindowTest)
#include "TeachWindow_qtest.moc"
