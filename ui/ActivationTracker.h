#pragma once
// Which of the program's windows is its active one. A window is activated
// when it becomes the program's active window in place of another of them,
// and deactivated when another takes its place. Message boxes, input boxes,
// file dialogs and the help viewer are not windows of this kind: while they
// are in front, the window under them stays the active one, and switching to
// another program and back changes nothing.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QWindow;

namespace zax {

class ActivationTracker final : public QObject {
 public:
  explicit ActivationTracker(QObject* parent = nullptr);

  /// Registers `form`; `activated` and `deactivated` run on its changes.
  void add(QWidget* form, std::function<void()> activated, std::function<void()> deactivated);

  /// Registers `form` without anything to run, unless it is known already.
  void addQuiet(QWidget* form);

  /// The program's active window, if any.
  QWidget* activeForm() const { return active_; }

  /// Makes `form` the active window now, as its showing will: the window
  /// system's focus change that follows finds it active already.
  void activate(QWidget* form);

 private:
  struct Form {
    QPointer<QWidget> widget;
    std::function<void()> activated;
    std::function<void()> deactivated;
  };

  void focusChanged(QWindow* window);
  Form* find(const QWidget* widget);

  std::vector<Form> forms_;
  QPointer<QWidget> active_;
};

}  // namespace zax
