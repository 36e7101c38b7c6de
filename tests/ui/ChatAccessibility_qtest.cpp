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
#include "ui/ReplyDisplay.h"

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

// Checks that `text` tells the places of `reply` where `display` paints it.
void checkPlaces(QLabel& display, QAccessibleTextInterface& text, const QString& reply) {
  const QImage painted = display.grab().toImage();
  const qreal ratio = painted.devicePixelRatio();
  const QRect inside = display.contentsRect();
  const QFontMetrics metrics(display.font());
  auto boxOf = [&](int offset) {
    const QRect global = text.characterRect(offset);
    return QRect(display.mapFromGlobal(global.topLeft()), global.size());
  };
  auto inked = [&](QPoint at) { return qGray(painted.pixel(at * ratio)) < 128; };
  QRegion boxes;
  for (int offset = 0; offset < reply.size(); ++offset) {
    if (reply.at(offset).isSpace()) continue;
    const QRect box = boxOf(offset);
    QVERIFY2(inside.contains(box), qPrintable(QString("character %1 not inside").arg(offset)));
    // In the display's own font.
    QVERIFY(qAbs(box.width() - metrics.horizontalAdvance(reply.at(offset))) <= 1);
    boxes += box.adjusted(-1, -1, 1, 1);  // a glyph's edge may spill a pixel over
    bool ink = false;
    for (int y = box.top(); y <= box.bottom() && !ink; ++y) {
      for (int x = box.left(); x <= box.right() && !ink; ++x) ink = inked({x, y});
    }
    QVERIFY2(ink, qPrintable(QString("no ink for character %1").arg(offset)));
  }
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      QVERIFY2(!inked({x, y}) || boxes.contains(QPoint(x, y)),
               qPrintable(QString("ink outside the boxes at %1,%2").arg(x).arg(y)));
    }
  }
  // Where a line breaks, the next line lies below, and a point finds its character.
  const int lineBreak = static_cast<int>(reply.indexOf('\n'));
  if (lineBreak > 0) {
    QVERIFY(text.characterRect(lineBreak + 1).top() >= text.characterRect(0).bottom());
    QCOMPARE(text.offsetAtPoint(text.characterRect(lineBreak + 1).center()), lineBreak + 1);
  }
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

  // Each reply is held as text, at the places it is painted at: every
  // character that is not blank has ink in its box, and there is ink
  // nowhere else; a second reply is told where it is, not where the first was.
  void theReplyDisplayHoldsEachReplyAsText() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    QVERIFY(QTest::qWaitForWindowActive(&chat));
    auto* display = chat.findChild<QLabel*>("Text2");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(display);
    QCOMPARE(accessible->role(), QAccessible::Notification);

    for (const char* line : {"hello. you are stupid", "what is your name"}) {
      fixture.say(line);
      const QString reply = display->text();
      QCOMPARE(accessible->text(QAccessible::Name), reply);
      QAccessibleTextInterface* text = accessible->textInterface();
      QVERIFY(text);
      QCOMPARE(text->text(0, text->characterCount()), reply);
      checkPlaces(*display, *text, reply);
      if (QTest::currentTestFailed()) return;
    }
  }

  // A reply that does not fit stays inside the display's frame, which is
  // painted as it is without one.
  void aReplyTooLongForTheDisplayStaysInsideItsFrame() {
    DesktopFixture fixture;
    ChatWindow& chat = fixture.startChat();
    ReplyDisplay* display = chat.findChild<ReplyDisplay*>("Text2");
    display->showText({});
    const QImage empty = display->grab().toImage();
    display->showText(QString(400, 'W') + "\n" + QString("LINE\n").repeated(30));
    const QImage full = display->grab().toImage();
    const QRect inside = display->contentsRect();
    const qreal ratio = full.devicePixelRatio();
    for (int y = 0; y < display->height(); ++y) {
      for (int x = 0; x < display->width(); ++x) {
        if (inside.contains(x, y)) continue;
        const QPoint at = QPoint(x, y) * ratio;
        QVERIFY2(full.pixel(at) == empty.pixel(at), qPrintable(QString("%1,%2").arg(x).arg(y)));
      }
    }
    // The frame is there: a sunken panel's shade along its top.
    QVERIFY(qGray(empty.pixel(QPoint(display->width() / 2, 0) * ratio)) < 200);
  }

 private:
  QTemporaryDir configHome_;
};

QTEST_MAIN(ChatAccessibilityTest)
#include "ChatAccessibility_qtest.moc"
