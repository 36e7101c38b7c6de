// The program's boxes as Qt shows them: titles, buttons, answers, and the
// text's code page on the way in and out.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/TempFolder.h"
#include "ui/QtDialogs.h"

using namespace zax;

namespace {

// Runs `answer` on the box that opens next.
void whenBoxOpens(const std::function<void(QWidget*)>& answer) {
  QTimer::singleShot(0, [answer] {
    QWidget* box = QApplication::activeModalWidget();
    QVERIFY(box);
    answer(box);
  });
}

}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxesCarryTheirTitleButtonsAndAnswer() {
    QtDialogs qt;
    Dialogs& dialogs = qt;
    QString title;
    QStringList buttons;
    whenBoxOpens([&](QWidget* widget) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      title = box->windowTitle();
      for (QAbstractButton* button : box->buttons()) buttons << button->text().remove('&');
      box->button(QMessageBox::No)->click();
    });
    QCOMPARE(dialogs.messageBox("Would you like to save the changes in the file BOB",
                                "Exit Omni ZAX", Buttons::yesNoCancel),
             Answer::no);
    QCOMPARE(title, QString("Exit Omni ZAX"));
    QCOMPARE(buttons.size(), 3);

    // Closed without a button: Cancel where there is one, else No.
    whenBoxOpens([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(dialogs.messageBox("?", "", Buttons::yesNoCancel), Answer::cancel);

    whenBoxOpens([&](QWidget* box) {
      title = box->windowTitle();
      QCOMPARE(qobject_cast<QMessageBox*>(box)->text(), QString("Caf\u00e9 \u20ac"));
      qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(dialogs.messageBox("Caf\xe9 \x80"), Answer::ok);  // Windows-1252
    QCOMPARE(title, QString("Omni ZAX"));
  }

  // Enter presses the default button: Yes, or No where Yes cannot be undone.
  void enterAnswersTheDefaultButton() {
    struct Row {
      Buttons buttons;
      Answer enter;
    };
    const Row rows[] = {{Buttons::yesNo, Answer::yes},
                        {Buttons::yesNoDefaultNo, Answer::no},
                        {Buttons::ok, Answer::ok}};
    QtDialogs qt;
    Dialogs& dialogs = qt;
    for (const Row& row : rows) {
      whenBoxOpens([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
      QVERIFY(dialogs.messageBox("Delete everything?", "", row.buttons) == row.enter);
    }
  }

  void inputBoxesGiveTheTypedTextOrNothingWhenCancelled() {
    QtDialogs qt;
    Dialogs& dialogs = qt;
    QString shownDefault;
    whenBoxOpens([&](QWidget* widget) {
      auto* box = qobject_cast<QInputDialog*>(widget);
      shownDefault = box->textValue();
      box->setTextValue("Jos\u00e9 \u4e2d");
      box->accept();
    });
    QCOMPARE(dialogs.inputBox("What do you want your name to be?", "Change Computer's Name", "BOB"),
             std::optional<std::string>("Jos\xe9 ?"));
    QCOMPARE(shownDefault, QString("BOB"));

    whenBoxOpens([](QWidget* widget) { qobject_cast<QInputDialog*>(widget)->reject(); });
    QCOMPARE(dialogs.inputBox("WHAT IS YOUR NAME?"), std::nullopt);
  }

  void theFileDialogIsTitledAndNamesAFileOfTheWorkingFolderByItsBareName() {
    QCOMPARE(qtNameFilters("Omni ZAX Files (*.ZAX)|*.ZAX"),
             QStringList{"Omni ZAX Files (*.ZAX *.zax)"});

    zax::test::TempFolder folder;
    folder.write("BOB.ZAX", "x");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    QtDialogs qt;
    Dialogs& dialogs = qt;
    whenBoxOpens([&](QWidget* widget) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      QVERIFY(dialog);
      // Named for a screen reader, also as the desktop's own chooser.
      QCOMPARE(dialog->windowTitle(), QString("Load Person"));
      dialog->selectFile((folder / "BOB.ZAX").c_str());
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::string chosen = dialogs.openFile("Omni ZAX Files (*.ZAX)|*.ZAX", "Load Person");
    std::filesystem::current_path(before);
    QCOMPARE(chosen, std::string("BOB.ZAX"));

    whenBoxOpens([](QWidget* widget) { qobject_cast<QFileDialog*>(widget)->reject(); });
    QCOMPARE(dialogs.openFile("Omni ZAX Files (*.ZAX)|*.ZAX", "Load Person"), std::string());
  }
};

QTEST_MAIN(QtDialogsTest)
#include "QtDialogs_qtest.moc"
