// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "qtshared/MenuItems.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace zax {
namespace {

// The letter after a single "&" of `text`, in lower case; none without one.
QString mnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != u'&') continue;
    if (text.at(i + 1) == u'&') {
      ++i;
      continue;
    }
    return text.at(i + 1).toLower();
  }
  return {};
}

// `keys` as GTK writes a key sequence, which is what AT-SPI's readers
// parse: "<Control><Shift>w", "F1".
QString gtkKeys(const QKeySequence& keys) {
  if (keys.isEmpty()) return {};
  const QKeyCombination combination = keys[0];
  QString written;
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  if (modifiers & Qt::ControlModifier) written += "<Control>";
  if (modifiers & Qt::ShiftModifier) written += "<Shift>";
  if (modifiers & Qt::AltModifier) written += "<Alt>";
  written += QKeySequence(combination.key()).toString(QKeySequence::PortableText);
  if (written.size() > 0 && combination.key() >= Qt::Key_A && combination.key() <= Qt::Key_Z) {
    written.back() = written.back().toLower();
  }
  return written;
}

// The item text as shown: without its marks, "&&" as one "&".
QString shownText(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == u'&' && i + 1 < text.size()) ++i;
    shown += text.at(i);
  }
  return shown.left(shown.indexOf(u'\t'));
}

// An item of a menu: a check box inside it when it is a tick, else a menu
// item, holding the menu it opens, if any; it presses as a click on it does.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu* menu, QAction* item) : menu_(menu), item_(item) {}

  bool isValid() const override { return menu_ && item_; }
  QObject* object() const override { return item_; }
  QWindow* window() const override { return menu_ ? menu_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_);
  }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && item_->menu() ? QAccessible::queryAccessibleInterface(item_->menu())
                                       : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return item_->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && item_->menu() && child->object() == item_->menu() ? 0 : -1;
  }

  QAccessible::Role role() const override {
    if (item_->isSeparator()) return QAccessible::Separator;
    if (!item_->isCheckable()) return QAccessible::MenuItem;
    const QActionGroup* group = item_->actionGroup();
    return group && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !menu_->isVisible() || !item_->isVisible();
    state.focusable = !item_->isSeparator();
    state.focused = menu_->activeAction() == item_;
    state.disabled = item_->isSeparator() || !item_->isEnabled();
    state.checkable = item_->isCheckable();
    state.checked = item_->isChecked();
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name: return shownText(item_->text());
      case QAccessible::Accelerator: return item_->shortcut().toString(QKeySequence::NativeText);
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const QRect place = menu_->actionGeometry(item_);
    return place.translated(menu_->mapToGlobal(QPoint(0, 0)));
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    if (item_->isSeparator()) return {};
    if (item_->menu()) return {showMenuAction()};
    return {item_->isCheckable() ? toggleAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!item_->isEnabled() || !actionNames().contains(name)) return;
    if (item_->menu()) {
      menu_->setActiveAction(item_);
    } else {
      item_->trigger();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override {
    return {menuItemKeyBindings(*item_, *menu_)};
  }

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> item_;
};

// A menu: its items in their order. Qt's own finds an item's place only
// for the roles of its own items, and a tick here is a check box.
class MenuAccessible final : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  int childCount() const override { return static_cast<int>(menu().actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> items = menu().actions();
    if (index < 0 || index >= items.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(items.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(menu().actions().indexOf(qobject_cast<QAction*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* item = menu().actionAt(menu().mapFromGlobal(QPoint(x, y)));
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && !menu().title().isEmpty()) return shownText(menu().title());
    return QAccessibleWidget::text(kind);
  }
  // A menu opened from the menu bar lies under the bar's title for it.
  QAccessibleInterface* parent() const override {
    QAction* title = menu().menuAction();
    for (QObject* shownIn : title->associatedObjects()) {
      if (qobject_cast<QMenuBar*>(shownIn) || qobject_cast<QMenu*>(shownIn)) {
        if (QAccessibleInterface* opener = QAccessible::queryAccessibleInterface(title)) {
          return opener;
        }
      }
    }
    return QAccessibleWidget::parent();
  }

 private:
  QMenu& menu() const { return *static_cast<QMenu*>(widget()); }
};

// Qt asks for each class of `object`, the most derived first: a menu and
// an item of one are answered at the first; the menu bar's titles keep Qt's.
QAccessibleInterface* menuItemAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  if (auto* menu = qobject_cast<QMenu*>(object)) return new MenuAccessible(menu);
  auto* item = qobject_cast<QAction*>(object);
  if (!item) return nullptr;
  for (QObject* shownIn : item->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(shownIn)) return new MenuItemAccessible(menu, item);
  }
  return nullptr;
}

}  // namespace

QString menuItemKeyBindings(const QAction& item, const QMenu& menu) {
  const QString mnemonic = mnemonicOf(item.text());
  QString path;
  // The menu bar's title opens the menu with Alt and its letter.
  const QAction* title = menu.menuAction();
  for (QObject* shownIn : title->associatedObjects()) {
    if (qobject_cast<QMenuBar*>(shownIn) && !mnemonicOf(title->text()).isEmpty()) {
      path = "<Alt>" + mnemonicOf(title->text()) + ":";
    }
  }
  if (!mnemonic.isEmpty()) path += mnemonic;
  return mnemonic + ';' + (mnemonic.isEmpty() ? QString() : path) + ';' + gtkKeys(item.shortcut());
}

void tellOfMenuItems() { QAccessible::installFactory(menuItemAccessible); }

}  // namespace zax
