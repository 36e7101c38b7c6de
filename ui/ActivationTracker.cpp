#include "ui/ActivationTracker.h"

#include <QGuiApplication>
#include <QWindow>

namespace zax {

ActivationTracker::ActivationTracker(QObject* parent) : QObject(parent) {
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ActivationTracker::focusChanged);
}

void ActivationTracker::add(QWidget* form, std::function<void()> activated,
                            std::function<void()> deactivated) {
  std::erase_if(forms_,
                [form](const Form& known) { return !known.widget || known.widget == form; });
  forms_.push_back({form, std::move(activated), std::move(deactivated)});
}

void ActivationTracker::addQuiet(QWidget* form) {
  if (!find(form)) add(form, {}, {});
}

ActivationTracker::Form* ActivationTracker::find(const QWidget* widget) {
  for (Form& form : forms_) {
    if (form.widget && form.widget == widget) return &form;
  }
  return nullptr;
}

void ActivationTracker::focusChanged(QWindow* window) {
  if (!window) return;  // another program is in front: nothing changes
  for (Form& form : forms_) {
    if (form.widget && form.widget->windowHandle() == window) {
      // A late word from the window system about a window hidden since.
      if (!form.widget->isVisible()) return;
      activate(form.widget);
      return;
    }
  }
}

void ActivationTracker::activate(QWidget* widget) {
  if (widget == active_) return;
  Form* form = find(widget);
  if (!form) return;
  // The old window hears of it first, as it would on the desktop.
  if (Form* old = find(active_)) {
    active_ = nullptr;
    if (old->deactivated) old->deactivated();
  }
  active_ = widget;
  if (form->activated) form->activated();
}

}  // namespace zax
