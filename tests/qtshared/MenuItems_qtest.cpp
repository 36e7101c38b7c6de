// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// The items of our menus as a screen reader is told of them: a tick is a
// check box, checked or not, whose state Qt 6.4's AT-SPI bridge keeps; every
// item gives its mnemonic, the keys that reach it and its accelerator.

#include <QAccessible>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "qtshared/MenuItems.h"
#include "qtshared/ScreenReaders.h"

namespace zax {

class MenuItemsTest : public QObject {
  Q_OBJECT

 private slots:
  void aMenuTellsOfItsTicksAndKeys() {
    QMainWindow window;
    presentToScreenReaders(window);
    QMenu* options = window.menuBar()->addMenu("&Options");
    QAction* plain = options->addAction("Change &Computer's Name...");
    QAction* tick = options->addAction("Lips Follow the &Voice");
    tick->setCheckable(true);
    QAction* ticked = options->addAction("Play M&usic");
    ticked->setCheckable(true);
    ticked->setChecked(true);
    options->addSeparator();
    QAction* help = options->addAction("&Contents");
    help->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* closing = options->addAction("Close");
    closing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QMenu* more = options->addMenu("&More");
    more->addAction("&Inside");

    struct Row {
      QAction* item;
      QAccessible::Role role;
      const char* name;
      bool checkable;
      bool checked;
      const char* keys;
    };
    const Row rows[] = {
        {plain, QAccessible::MenuItem, "Change Computer's Name...", false, false, "c;<Alt>o:c;"},
        {tick, QAccessible::CheckBox, "Lips Follow the Voice", true, false, "v;<Alt>o:v;"},
        {ticked, QAccessible::CheckBox, "Play Music", true, true, "u;<Alt>o:u;"},
        {help, QAccessible::MenuItem, "Contents", false, false, "c;<Alt>o:c;F1"},
        {closing, QAccessible::MenuItem, "Close", false, false, ";;<Control>w"},
    };
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(options);
    QVERIFY(menu);
    for (const Row& row : rows) {
      const int index = static_cast<int>(options->actions().indexOf(row.item));
      QAccessibleInterface* item = menu->child(index);
      QVERIFY2(item && item->object() == row.item, row.name);
      QCOMPARE(item->role(), row.role);
      QCOMPARE(item->text(QAccessible::Name), QString(row.name));
      QCOMPARE(item->state().checkable, row.checkable);
      QCOMPARE(item->state().checked, row.checked);
      QCOMPARE(menu->indexOfChild(item), index);
      QAccessibleActionInterface* actions = item->actionInterface();
      QVERIFY2(actions, row.name);
      QCOMPARE(actions->keyBindingsForAction(actions->actionNames().value(0)),
               QStringList{row.keys});
    }
    // The tick turns over when a screen reader presses it.
    QAccessibleInterface* tickItem =
        menu->child(static_cast<int>(options->actions().indexOf(tick)));
    tickItem->actionInterface()->doAction(tickItem->actionInterface()->actionNames().value(0));
    QVERIFY(tick->isChecked());
    QVERIFY(tickItem->state().checked);
    // A separator is no item to press; a submenu's opener keeps Qt's own.
    QCOMPARE(menu->child(3)->role(), QAccessible::Separator);
    QAccessibleInterface* opener =
        menu->child(static_cast<int>(options->actions().indexOf(more->menuAction())));
    QCOMPARE(opener->role(), QAccessible::MenuItem);
    QCOMPARE(opener->childCount(), 1);
  }
};

}  // namespace zax

QTEST_MAIN(zax::MenuItemsTest)
#include "MenuItems_qtest.moc"
