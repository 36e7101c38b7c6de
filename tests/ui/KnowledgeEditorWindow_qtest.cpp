// EDITKNOW, the knowledge editor, driven through its buttons from the chat
// window's Learning menu.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>

#include "qtshared/Notices.h"
#include "ui/ChatWindow.h"
#include "ui/DesktopFixture.h"
#include "ui/KnowledgeEditorWindow.h"

namespace zax::test {
namespace {

// The controls by their design names.
constexpr const char* kUserTypes = "Text1";
constexpr const char* kZaxResponds = "Text2";
constexpr const char* kEntryNumber = "Label4";
constexpr const char* kPhrase = "Option1";
constexpr const char* kSentence = "Option2";
constexpr const char* kPrevious = "Command1";
constexpr const char* kNext = "Command2";
constexpr const char* kFinish = "Command3";
constexpr const char* kAccept = "Command4";
constexpr const char* kDeleteEntry = "Command5";
constexpr const char* kDeleteAll = "Command6";
constexpr const char* kHelp = "Command7";

void press(QWidget& window, const char* button) { control<QPushButton>(window, button).click(); }

/// What the editor shows: "entry: trigger / reply (kind)".
QString shown(QWidget& window) {
  const bool phrase = control<QRadioButton>(window, kPhrase).isChecked();
  const bool sentence = control<QRadioButton>(window, kSentence).isChecked();
  return control<QLabel>(window, kEntryNumber).text() + ": " +
         control<QLineEdit>(window, kUserTypes).text() + " / " +
         control<QLineEdit>(window, kZaxResponds).text() +
         (phrase == sentence ? " (?)"
          : phrase           ? " (phrase)"
                             : " (sentence)");
}

std::string records(int count) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    bytes += (n % 2 ? "False\r\nTRIGGER " : "True\r\nTRIGGER ") + std::to_string(n) + "\r\nREPLY " +
             std::to_string(n) + "\r\n";
  }
  return bytes;
}

/// Opens the editor from the chat window's menu and runs `act` in it.
void editFromChat(DesktopFixture& fixture, std::function<void(KnowledgeEditorWindow&)> act) {
  ChatWindow& chat = fixture.startChat();
  whenModalShows<KnowledgeEditorWindow>(std::move(act));
  chat.findChild<QAction*>("MenuEdit")->trigger();
}

}  // namespace

class KnowledgeEditorWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensOnTheFirstRecord();
  void anEmptyFileIsReportedAndTheEditorStaysShut();
  void pagingBeepsAtBothEnds();
  void eachMoveTellsAScreenReaderWhichEntryIsShown();
  void acceptWritesAChangeOnEntryFiveAndShowsEntryOne();
  void aSecondAcceptDoesNothing();
  void nextDropsAChange();
  void deletingTheOnlyRecordRemovesBothFiles();
  void deleteAllAnsweredNoChangesNothing();
  void deleteAllAnsweredYesForgetsEverything();
  void aBrokenLastRecordIsNeitherShownNorKept();
};

void KnowledgeEditorWindowTest::opensOnTheFirstRecord() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(2));
  bool workingCopy = false;
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    QCOMPARE(window.windowTitle(), QString("EDIT ZAX'S KNOWLEDGE FILE"));
    QCOMPARE(shown(window), QString("1: TRIGGER 1 / REPLY 1 (sentence)"));
    workingCopy = fixture.folder.read("LEARNTMP.TMP") == records(2);
    press(window, kNext);
    QCOMPARE(shown(window), QString("2: TRIGGER 2 / REPLY 2 (phrase)"));
    // HELP explains, and the editor stays where it was.
    press(window, kHelp);
    QCOMPARE(fixture.dialogs->messages.size(), std::size_t{1});
    QCOMPARE(fixture.dialogs->messages.back().title, std::string("HELP"));
    QVERIFY(window.isVisible());
    QCOMPARE(shown(window), QString("2: TRIGGER 2 / REPLY 2 (phrase)"));
    press(window, kFinish);
    QVERIFY(!window.isVisible());
  });
  QVERIFY(workingCopy);
  QVERIFY(!std::filesystem::exists(fixture.folder / "LEARNTMP.TMP"));
}

void KnowledgeEditorWindowTest::anEmptyFileIsReportedAndTheEditorStaysShut() {
  struct Row {
    const char* name;
    std::optional<std::string> file;
    const char* message;
  };
  const Row rows[] = {
      {"missing", std::nullopt,
       "FILE IS EMPTY, PLEASE TEACH ME SOMETHING AND THE FILE WON'T BE EMPTY ANYMORE"},
      {"two lines", "False\r\nHI\r\n", "THIS FILE IS EMPTY"},
  };
  for (const Row& row : rows) {
    DesktopFixture fixture;
    if (row.file) fixture.folder.write("LEARN.DAT", *row.file);
    fixture.startChat();
    // Closes an editor that opened when it should not have; cancelled with
    // `guard` when none did.
    QObject guard;
    bool opened = false;
    QTimer::singleShot(0, &guard, [&opened] {
      if (QWidget* window = QApplication::activeModalWidget()) {
        opened = true;
        window->close();
      }
    });
    fixture.session->chat().findChild<QAction*>("MenuEdit")->trigger();
    QVERIFY2(!opened, row.name);
    QVERIFY2(fixture.dialogs->messageTexts() == std::vector<std::string>{row.message}, row.name);
    QVERIFY2(!std::filesystem::exists(fixture.folder / "LEARNTMP.TMP"), row.name);
  }
}

void KnowledgeEditorWindowTest::pagingBeepsAtBothEnds() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(3));
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    press(window, kPrevious);
    QCOMPARE(fixture.dialogs->beeps, 1);
    QCOMPARE(shown(window), QString("1: TRIGGER 1 / REPLY 1 (sentence)"));
    press(window, kNext);
    press(window, kNext);
    QCOMPARE(fixture.dialogs->beeps, 1);
    press(window, kNext);
    QCOMPARE(fixture.dialogs->beeps, 2);
    QCOMPARE(shown(window), QString("3: TRIGGER 3 / REPLY 3 (sentence)"));
    press(window, kPrevious);
    QCOMPARE(shown(window), QString("2: TRIGGER 2 / REPLY 2 (phrase)"));
  });
  QCOMPARE(fixture.folder.read("LEARN.DAT"), records(3));
}

// The focus stays on the button pressed, so the entry shown is announced:
// its number with the count, its kind and its trigger; also when a beep
// kept it, and after a deletion.
void KnowledgeEditorWindowTest::eachMoveTellsAScreenReaderWhichEntryIsShown() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(3));
  QStringList heard;
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    auto& entry = control<NoticeLabel>(window, kEntryNumber);
    QObject::connect(&entry, &NoticeLabel::announced, [&] {
      heard << entry.accessibleName() + " | " + entry.accessibleDescription();
    });
    press(window, kNext);
    for (const char* button : {kNext, kNext, kPrevious, kDeleteEntry}) press(window, button);
    QCOMPARE(entry.text(), QString("1"));
  });
  QCOMPARE(heard,
           (QStringList{"ENTRY: 2 OF 3 | Phrase: TRIGGER 2", "ENTRY: 3 OF 3 | Sentence: TRIGGER 3",
                        "ENTRY: 3 OF 3 | Sentence: TRIGGER 3", "ENTRY: 2 OF 3 | Phrase: TRIGGER 2",
                        "ENTRY: 1 OF 2 | Sentence: TRIGGER 1"}));
}

void KnowledgeEditorWindowTest::acceptWritesAChangeOnEntryFiveAndShowsEntryOne() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(6));
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    for (int i = 0; i < 4; ++i) press(window, kNext);
    QCOMPARE(shown(window), QString("5: TRIGGER 5 / REPLY 5 (sentence)"));
    // Typed as the user types: no change of case, blanks kept.
    QLineEdit& reply = control<QLineEdit>(window, kZaxResponds);
    reply.selectAll();
    QTest::keyClicks(&reply, "a new reply ");
    control<QRadioButton>(window, kPhrase).click();
    QVERIFY(window.editor().entryChanged());
    press(window, kAccept);
    QCOMPARE(shown(window), QString("1: TRIGGER 1 / REPLY 1 (sentence)"));
    QVERIFY(window.isVisible());
  });
  std::string expected = records(6);
  const std::string old = "False\r\nTRIGGER 5\r\nREPLY 5\r\n";
  expected.replace(expected.find(old), old.size(), "True\r\nTRIGGER 5\r\na new reply \r\n");
  QCOMPARE(fixture.folder.read("LEARN.DAT"), expected);
}

void KnowledgeEditorWindowTest::aSecondAcceptDoesNothing() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(2));
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    QTest::keyClicks(&control<QLineEdit>(window, kUserTypes), "X");
    press(window, kAccept);
    QCOMPARE(fixture.folder.read("LEARN.DAT").substr(0, 19),
             std::string("False\r\nTRIGGER 1X\r\n"));
    // A second Accept would write LEARN.DAT again.
    std::filesystem::remove(fixture.folder / "LEARN.DAT");
    press(window, kAccept);
    QVERIFY(!std::filesystem::exists(fixture.folder / "LEARN.DAT"));
  });
}

void KnowledgeEditorWindowTest::nextDropsAChange() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(3));
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    press(window, kNext);
    QTest::keyClicks(&control<QLineEdit>(window, kUserTypes), " CHANGED");
    press(window, kNext);
    press(window, kPrevious);
    QCOMPARE(shown(window), QString("2: TRIGGER 2 / REPLY 2 (phrase)"));
    press(window, kAccept);
    press(window, kFinish);
  });
  QCOMPARE(fixture.folder.read("LEARN.DAT"), records(3));
}

void KnowledgeEditorWindowTest::deletingTheOnlyRecordRemovesBothFiles() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(1));
  bool closed = false;
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    press(window, kDeleteEntry);
    closed = !window.isVisible();
  });
  QVERIFY(closed);
  QCOMPARE(fixture.dialogs->messageTexts(), std::vector<std::string>{"FILE IS NOW EMPTY"});
  QVERIFY(!std::filesystem::exists(fixture.folder / "LEARN.DAT"));
  QVERIFY(!std::filesystem::exists(fixture.folder / "LEARNTMP.TMP"));
}

void KnowledgeEditorWindowTest::deleteAllAnsweredNoChangesNothing() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(3));
  fixture.dialogs->answers = {Answer::no};
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    press(window, kNext);
    press(window, kDeleteAll);
    QVERIFY(window.isVisible());
    QCOMPARE(shown(window), QString("2: TRIGGER 2 / REPLY 2 (phrase)"));
  });
  QCOMPARE(fixture.dialogs->messages.size(), std::size_t{1});
  const auto& question = fixture.dialogs->messages.front();
  QCOMPARE(question.text,
           std::string("ARE YOU SURE YOU WANT TO DELETE EVERYTHING YOU TAUGHT ME?  EVERYTHING?"));
  QCOMPARE(question.title, std::string("DELETE ZAX'S MEMORY"));
  // Enter answers No: a habit must not wipe everything taught.
  QVERIFY(question.buttons == Buttons::yesNoDefaultNo);
  QVERIFY(question.icon == Icon::exclamation);
  QCOMPARE(fixture.folder.read("LEARN.DAT"), records(3));
}

void KnowledgeEditorWindowTest::deleteAllAnsweredYesForgetsEverything() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(3));
  fixture.dialogs->answers = {Answer::yes};
  bool closed = false;
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    press(window, kDeleteAll);
    closed = !window.isVisible();
  });
  QVERIFY(closed);
  QCOMPARE(fixture.dialogs->messageTexts().back(),
           std::string("EVERYTHING IS GONE!!!!!!! NO MORE!!!!!!!!!! NEVER TO RETURN!!!!!!!!  NOW "
                       "YOU HAVE TO TEACH ME NEW THINGS!!!"));
  QVERIFY(!std::filesystem::exists(fixture.folder / "LEARN.DAT"));
  QVERIFY(!std::filesystem::exists(fixture.folder / "LEARNTMP.TMP"));
}

void KnowledgeEditorWindowTest::aBrokenLastRecordIsNeitherShownNorKept() {
  DesktopFixture fixture;
  fixture.folder.write("LEARN.DAT", records(2) + "True\r\nNO REPLY\r\n");
  editFromChat(fixture, [&](KnowledgeEditorWindow& window) {
    press(window, kNext);
    press(window, kNext);
    QCOMPARE(fixture.dialogs->beeps, 1);
    QCOMPARE(shown(window), QString("2: TRIGGER 2 / REPLY 2 (phrase)"));
    press(window, kDeleteEntry);
    QCOMPARE(shown(window), QString("1: TRIGGER 1 / REPLY 1 (sentence)"));
  });
  QCOMPARE(fixture.folder.read("LEARN.DAT"), std::string("False\r\nTRIGGER 1\r\nREPLY 1\r\n"));
}

}  // namespace zax::test

QTEST_MAIN(zax::test::KnowledgeEditorWindowTest)
#include "KnowledgeEditorWindow_qtest.moc"
