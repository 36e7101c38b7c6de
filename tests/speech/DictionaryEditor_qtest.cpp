// The dictionary editor on the offscreen platform: each change is in the file at once.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "Dictionary.h"
#include "DictionaryEditor.h"
#include "support/TempFolder.h"

namespace cliptalk {

class DictionaryEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void addChangeAndRemoveAreSavedAtOnce() {
    zax::test::TempFolder folder;
    const auto file = folder / "config/dictionary.txt";
    DictionaryEditor editor(file);
    QVERIFY(editor.windowTitle().contains("Dictionary Editor"));
    QVERIFY(!editor.windowTitle().contains("Clip&Talk"));
    auto* word = editor.findChild<QLineEdit*>("wordEdit");
    auto* saying = editor.findChild<QLineEdit*>("sayingEdit");
    auto* list = editor.findChild<QTreeWidget*>("entryList");

    word->setText("ZAX");
    saying->setText("zacks");
    editor.findChild<QPushButton*>("setButton")->click();
    word->setText("GUI");
    saying->setText("gooey");
    QTest::keyClick(saying, Qt::Key_Return);  // Enter in the saying adds too
    QCOMPARE(folder.read("config/dictionary.txt"), std::string("GUI\tgooey\nZAX\tzacks\n"));
    QCOMPARE(list->topLevelItemCount(), 2);

    list->setCurrentItem(list->topLevelItem(1));  // choosing an entry fills the fields
    QCOMPARE(word->text(), QString("ZAX"));
    saying->setText("zax like wax");
    editor.findChild<QPushButton*>("setButton")->click();
    list->setCurrentItem(list->topLevelItem(0));
    editor.findChild<QPushButton*>("removeButton")->click();
    QCOMPARE(folder.read("config/dictionary.txt"), std::string("ZAX\tzax like wax\n"));
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(1), QString("zax like wax"));
  }

  void escClosesItAsCloseDoes() {
    zax::test::TempFolder folder;
    DictionaryEditor editor(folder / "dictionary.txt");
    editor.show();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    auto* word = editor.findChild<QLineEdit*>("wordEdit");
    word->setFocus();
    QTest::keyClick(word, Qt::Key_Escape);
    QVERIFY(!editor.isVisible());
  }

  void reloadShowsWhatAnotherProgramWrote() {
    zax::test::TempFolder folder;
    DictionaryEditor editor(folder / "dictionary.txt");
    folder.write("dictionary.txt", "PC\tpee see\n");
    editor.reload();
    auto* list = editor.findChild<QTreeWidget*>("entryList");
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QString("PC"));
  }

  // A file with more entries than a dictionary may hold shows what was read
  // and says it was cut; the first change saved keeps the whole file first.
  void aCutFileIsSaidSoAndKeptWholeBeforeASave() {
    zax::test::TempFolder folder;
    std::string text;
    for (std::size_t i = 0; i <= kMostDictionaryEntries; ++i) {
      text += "w" + std::to_string(i) + "\tx\n";
    }
    folder.write("dictionary.txt", text);
    DictionaryEditor editor(folder / "dictionary.txt");
    editor.show();
    auto* notice = editor.findChild<QLabel*>("cutNotice");
    QVERIFY(notice && notice->isVisible());
    QVERIFY2(notice->text().contains("100000 entries"), qPrintable(notice->text()));
    QVERIFY(notice->text().contains("dictionary.txt.bak"));
    QCOMPARE(editor.findChild<QTreeWidget*>("entryList")->topLevelItemCount(),
             static_cast<int>(kMostDictionaryEntries));

    editor.findChild<QLineEdit*>("wordEdit")->setText("ZAX");
    editor.findChild<QLineEdit*>("sayingEdit")->setText("zacks");
    editor.findChild<QPushButton*>("setButton")->click();
    QCOMPARE(folder.read("dictionary.txt.bak"), text);
    QVERIFY(folder.read("dictionary.txt").find("ZAX\tzacks\n") != std::string::npos);
    QVERIFY(!editor.findChild<QLabel*>("cutNotice"));

    folder.write("dictionary.txt", "PC\tpee see\n");  // a file within the bounds
    editor.reload();
    QVERIFY(!editor.findChild<QLabel*>("cutNotice"));
  }
};

}  // namespace cliptalk

QTEST_MAIN(cliptalk::DictionaryEditorTest)
#include "DictionaryEditor_qtest.moc"
