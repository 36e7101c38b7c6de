// The face settings: FACE.INI applied at start-up and on each showing, each
// option's action at once, and the dialog over the chat window.

#include <QGroupBox>
#include <QRadioButton>

#include "DesktopFixture.h"
#include "ui/FaceSettingsWindow.h"
#include "ui/Twips.h"

using namespace zax;
using namespace zax::test;

namespace {

QRadioButton* option(DesktopFixture& fixture, const char* name) {
  return fixture.session->faceSettingsWindow().findChild<QRadioButton*>(name);
}

// Shows the face settings from the chat window, runs `whileShown` in them,
// and closes them with OK.
void withFaceSettings(DesktopFixture& fixture, const std::function<void()>& whileShown) {
  QTimer::singleShot(0, [&] {
    whileShown();
    fixture.session->faceSettingsWindow().findChild<QPushButton*>("Command1")->click();
  });
  fixture.menuItem("MenuFace")->trigger();
}

}  // namespace

class FaceSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each showing puts the focus on the talking speed in force, so a screen
  // reader first hears the chosen option; Enter there is OK.
  void theSettingsOpenOnTheChosenSpeed() {
    struct Row {
      const char* speedLine;
      const char* focused;
    };
    for (const Row& row :
         {Row{"NORMAL", "Option2"}, Row{"SLOW", "Option3"}, Row{"FAST", "Option1"}}) {
      DesktopFixture fixture;
      fixture.folder.write("FACE.INI", std::string(row.speedLine) + "\r\nCOMPUTER\r\n");
      fixture.startChat();
      QWidget* focused = nullptr;
      bool closedByEnter = false;
      QTimer::singleShot(0, [&] {
        FaceSettingsWindow& settings = fixture.session->faceSettingsWindow();
        focused = settings.focusWidget();
        if (focused) QTest::keyClick(focused, Qt::Key_Return);
        closedByEnter = !settings.isVisible();
        if (!closedByEnter) settings.reject();
      });
      fixture.menuItem("MenuFace")->trigger();
      QVERIFY2(focused == option(fixture, row.focused), row.speedLine);
      QVERIFY2(focused->property("checked").toBool(), row.speedLine);
      QVERIFY2(closedByEnter, row.speedLine);
    }
  }

  void controlsCarryTheirDesignNamesPlacesAndTexts() {
    DesktopFixture fixture;
    fixture.start();
    FaceSettingsWindow& settings = fixture.session->faceSettingsWindow();
    QCOMPARE(settings.objectName(), QString("Form10"));
    QCOMPARE(settings.windowTitle(), QString("Face Settings"));
    QCOMPARE(settings.size(), twipsSize(7470, 2835));
    QVERIFY(!settings.isVisible());
    QCOMPARE(settings.findChild<QGroupBox*>("Frame1")->title(), QString("Talking Speed"));
    QCOMPARE(settings.findChild<QGroupBox*>("Frame1")->geometry(), twipsRect(120, 120, 1815, 2175));
    QCOMPARE(settings.findChild<QGroupBox*>("Frame2")->title(), QString("Face"));
    QCOMPARE(settings.findChild<QGroupBox*>("Frame2")->geometry(),
             twipsRect(2520, 120, 3975, 2175));
    const std::pair<const char*, const char*> options[] = {
        {"Option1", "Fast"},     {"Option2", "Normal"},    {"Option3", "Slow"},
        {"Option4", "Computer"}, {"Option5", "Zax's Eye"}, {"Option6", "Eyes && Mouth"},
    };
    for (const auto& [name, caption] : options) {
      QCOMPARE(option(fixture, name)->text(), QString(caption));
    }
    QCOMPARE(option(fixture, "Option6")->pos(), twipsPoint(240, 1560));
    auto* ok = settings.findChild<QPushButton*>("Command1");
    QCOMPARE(ok->geometry(), twipsRect(6600, 240, 615, 375));
    QVERIFY(ok->isDefault());
    QCOMPARE(settings.findChild<QLabel*>("Image1")->geometry(), twipsRect(1800, 240, 2055, 1815));
  }

  void aMissingFileBecomesNormalAndComputerAtStartUp() {
    DesktopFixture fixture;
    fixture.start();
    QCOMPARE(fixture.folder.read("FACE.INI"), std::string("NORMAL\r\nCOMPUTER\r\n"));
    QVERIFY(option(fixture, "Option2")->isChecked());
    QVERIFY(option(fixture, "Option4")->isChecked());
    QCOMPARE(fixture.session->faceSettings().mode().talkingSpeed, 0);
    QVERIFY(!fixture.session->faceSettings().mode().eyePictureMode);
    QCOMPARE(fixture.session->chat().face().drawing.picture, FacePicture::computer);
  }

  void fastAndTheLensAreAppliedToTheChatFace() {
    DesktopFixture fixture;
    fixture.folder.write("FACE.INI", "FAST\r\nFACE2\r\n");
    ChatWindow& chat = fixture.startChat();
    QVERIFY(option(fixture, "Option1")->isChecked());
    QVERIFY(option(fixture, "Option5")->isChecked());
    QCOMPARE(fixture.session->faceSettings().mode().talkingSpeed, 76);
    QVERIFY(fixture.session->faceSettings().mode().eyePictureMode);
    QCOMPARE(chat.face().drawing.picture, FacePicture::lens1);
    fixture.say("hello");
    auto* timer = chat.findChild<QTimer*>("Timer2");
    QTRY_COMPARE(chat.face().drawing.picture, FacePicture::lens2);
    QCOMPARE(timer->interval(), 174);  // each frame 174 ms while talking
  }

  void eachChoiceTakesEffectAtOnceAndIsKept() {
    DesktopFixture fixture;
    fixture.folder.write("FACE.INI", "NORMAL\r\nSMILEY\r\n");
    ChatWindow& chat = fixture.startChat();
    withFaceSettings(fixture, [&] {
      option(fixture, "Option3")->click();  // Slow keeps the unknown face word
      QCOMPARE(fixture.folder.read("FACE.INI"), std::string("SLOW\r\nSMILEY\r\n"));
      QCOMPARE(fixture.session->faceSettings().mode().talkingSpeed, -75);

      option(fixture, "Option6")->click();  // Eyes && Mouth
      QCOMPARE(fixture.folder.read("FACE.INI"), std::string("SLOW\r\nFACE3\r\n"));
      QCOMPARE(chat.face().drawing.picture, FacePicture::none);
      QVERIFY(!fixture.session->faceSettings().mode().eyePictureMode);

      option(fixture, "Option5")->click();  // Zax's Eye
      QCOMPARE(chat.face().drawing.picture, FacePicture::lens1);
      QVERIFY(fixture.session->faceSettings().mode().eyePictureMode);
    });
    QCOMPARE(fixture.folder.read("FACE.INI"), std::string("SLOW\r\nFACE2\r\n"));
    // The preview shows the face chosen: the picture held out of sight for it.
    FaceSettingsWindow& settings = fixture.session->faceSettingsWindow();
    const auto picture = [&](const char* name) {
      return settings.findChild<QLabel*>(name)->pixmap().toImage();
    };
    QCOMPARE(picture("Image1"), picture("Image2"));
    settings.chooseFace(FaceStyle::drawn);
    QCOMPARE(picture("Image1"), picture("Image3"));
  }

  void okWritesNothing() {
    DesktopFixture fixture;
    fixture.startChat();
    withFaceSettings(fixture, [&] { std::filesystem::remove(fixture.folder / "FACE.INI"); });
    QVERIFY(!std::filesystem::exists(fixture.folder / "FACE.INI"));
  }

  void eachShowingAppliesTheFileAgain() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    fixture.folder.write("FACE.INI", "SLOW\r\nFACE3\r\n");  // changed by hand meanwhile
    bool applied = false;
    withFaceSettings(fixture, [&] {
      applied = option(fixture, "Option3")->isChecked() && option(fixture, "Option6")->isChecked();
    });
    QVERIFY(applied);
    QCOMPARE(chat.face().drawing.picture, FacePicture::none);
    QCOMPARE(fixture.session->faceSettings().mode().talkingSpeed, -75);
  }

  void theDialogIsCentredOnTheChatWindowAndModal() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    QPoint centre;
    bool modal = false;
    withFaceSettings(fixture, [&] {
      centre = fixture.session->faceSettingsWindow().frameGeometry().center();
      modal = QApplication::activeModalWidget() == &fixture.session->faceSettingsWindow();
    });
    QVERIFY(modal);
    QVERIFY(qAbs(centre.x() - chat.frameGeometry().center().x()) <= 3);
    QVERIFY(qAbs(centre.y() - chat.frameGeometry().center().y()) <= 3);
  }

  void aClickOnTheFaceOpensTheSettings() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    bool shown = false;
    QTimer::singleShot(0, [&] {
      shown = fixture.session->faceSettingsWindow().isVisible();
      fixture.session->faceSettingsWindow().accept();
    });
    QTest::mouseClick(chat.findChild<QWidget*>("Picture3"), Qt::LeftButton);
    QVERIFY(shown);
  }
};

QTEST_MAIN(FaceSettingsTest)
#include "FaceSettings_qtest.moc"
