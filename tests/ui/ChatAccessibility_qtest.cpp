// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// The chat window from the keyboard and to a screen reader: Tab passes the
// OK button behind the face by and reaches the face, which the keyboard
// presses; the reply display holds each reply as text. (The whole tree of
// every window, and the announcement of a reply, which needs the AT-SPI
// bridge, are tests/a11y's.)

#include <QAccessible>

#include "DesktopFixture.h"
#include "ui/FaceSettingsWindow.h"
#include "ui/FaceView.h"

using namespace zax;
using namespace zax::test;

namespace {

// Opens the face settings by `press`, and closes them with OK; whether they showed.
bool opensFaceSettings(DesktopFixture& fixture, const std::function<void()>& press) {
  bool shown = false;
  QTimer closer;  // goes with this call, should the settings not show
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    FaceSettingsWindow& settings = fixture.session->faceSettingsWindow();
    shown = settings.isVisible();
    settings.findChild<QPushButton*>("Command1")->click();
  });
  closer.start(0);
  press();
  return shown;
}

}  // namespace

class ChatAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(configHome_.isValid());
    qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + configHome_.filePath("no-bus").toUtf8());
  }

  void tabPassesTheOkButtonByAndReachesTheFace() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    QVERIFY(QTest::qWaitForWindowActive(&chat));
    auto* input = chat.findChild<QLineEdit*>("Text1");
    auto* face = chat.findChild<FaceView*>("Picture3");
    input->setFocus();
    QList<QWidget*> reached;
    for (int press = 0; press < 4; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached << QApplication::focusWidget();
    }
    QCOMPARE(reached, QList<QWidget*>({face, input, face, input}));

    // The face shows that it has the focus: a dotted white frame over its
    // picture, one pixel in.
    auto whiteAlongTheTop = [face] {
      const QImage picture = face->grab().toImage();
      int white = 0;
      for (int x = 1; x < picture.width() - 1; ++x)
        white += picture.pixel(x, 1) == qRgb(255, 255, 255);
      return white;
    };
    QCOMPARE(whiteAlongTheTop(), 0);
    face->setFocus();
    QVERIFY(whiteAlongTheTop() >= face->width() / 4);  // one dot in three
    input->setFocus();

    // Enter and Esc still press the OK button.
    fixture.say("you are stupid");
    QCOMPARE(fixture.display(), QString("DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES."));
    input->setText("A");
    QTest::keyClick(input, Qt::Key_Escape);
    QCOMPARE(fixture.display(), QString("TALK TO ME DON'T BE SHY."));
  }

  void theFaceIsAButtonThatOpensTheFaceSettings() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    QVERIFY(QTest::qWaitForWindowActive(&chat));
    auto* face = chat.findChild<FaceView*>("Picture3");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(face);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), QString("ZAX's face"));
    QVERIFY(accessible->text(QAccessible::Description).contains("face settings"));
    QVERIFY(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    face->setFocus();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
      QVERIFY(opensFaceSettings(fixture, [&] { QTest::keyClick(face, key); }));
    }
    QVERIFY(opensFaceSettings(fixture, [&] {
      accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }));
  }

  // A screen reader tells a dialog as a dialog and a window as a frame: the
  // face settings are a dialog of the chat window.
  void windowsAreFramesAndDialogsDialogs() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    QVERIFY(QTest::qWaitForWindowActive(&chat));
    const std::pair<QWidget*, QAccessible::Role> windows[] = {
        {&chat, QAccessible::Window},
        {&fixture.session->faceSettingsWindow(), QAccessible::Dialog},
    };
    for (const auto& [window, role] : windows) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
      QVERIFY(accessible);
      QCOMPARE(accessible->role(), role);
    }
  }

  void theReplyDisplayHoldsEachReplyAsText() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    QVERIFY(QTest::qWaitForWindowActive(&chat));
    auto* display = chat.findChild<QLabel*>("Text2");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(display);
    QCOMPARE(accessible->role(), QAccessible::Notification);

    fixture.say("hello. you are stupid");
    const QString reply = display->text();
    QVERIFY(reply.contains('\n'));  // two segments, two lines
    QCOMPARE(accessible->text(QAccessible::Name), reply);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), reply);

    // Each character lies inside the display, the second line below the first.
    const QRect shown(display->mapToGlobal(QPoint(0, 0)), display->size());
    const int lineBreak = static_cast<int>(reply.indexOf('\n'));
    for (int offset : {0, lineBreak - 1, lineBreak + 1}) {
      QVERIFY2(shown.contains(text->characterRect(offset)), qPrintable(QString::number(offset)));
    }
    QVERIFY(text->characterRect(lineBreak + 1).top() >= text->characterRect(0).bottom());
    QCOMPARE(text->offsetAtPoint(text->characterRect(lineBreak + 1).center()), lineBreak + 1);
  }

 private:
  QTemporaryDir configHome_;
};

QTEST_MAIN(ChatAccessibilityTest)
#include "ChatAccessibility_qtest.moc"
