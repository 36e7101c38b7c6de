#pragma once
// A desktop session for the windows that teach, edit and seek: the fakes of
// DesktopFixture, with boxes that answer each question from a script, count
// the beeps and let a test look at the windows while a box is up, and the
// folders the program seeker walks.

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "support/TempFolder.h"
#include "ui/DesktopFixture.h"
#include "ui/DesktopSession.h"

namespace zax::test {

class ScriptedDialogs final : public Dialogs {
 public:
  struct Box {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::ok;
    Icon icon = Icon::none;
  };

  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override {
    boxes.push_back({std::string(text), std::string(title), buttons, icon});
    if (onMessage) onMessage(boxes.back());
    if (answers.empty()) return buttons == Buttons::ok ? Answer::ok : Answer::yes;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> inputBox(std::string_view, std::string_view,
                                      std::string_view) override {
    return std::nullopt;
  }
  std::string openFile(std::string_view) override { return {}; }
  void beep() override { ++beeps; }

  /// The texts of the message boxes shown.
  std::vector<std::string> texts() const {
    std::vector<std::string> shown;
    for (const Box& box : boxes) shown.push_back(box.text);
    return shown;
  }

  std::vector<Box> boxes;
  std::deque<Answer> answers;  ///< then OK, or Yes for a question
  int beeps = 0;
  /// Runs while a message box is up, before it is answered.
  std::function<void(const Box&)> onMessage;
};

/// A session over a fresh working folder whose program seeker walks
/// `scanRoots`. The fakes stay reachable through the raw pointers.
class ScriptedSession {
 public:
  explicit ScriptedSession(std::vector<std::string> scanRoots = {}) {
    quietOffscreenWarnings();
    DesktopServices services;
    services.config.folders.working = folder.path();
    services.random = std::make_unique<ScriptedRandom>();
    services.animationRandom = std::make_unique<ScriptedRandom>();
    services.clock = std::make_unique<FixedClock>(LocalTime{2026, 12, 14, 14, 5, 9});
    auto shellFake = std::make_unique<RecordingShell>();
    auto musicFake = std::make_unique<RecordingMusic>();
    auto dialogsFake = std::make_unique<ScriptedDialogs>();
    shell = shellFake.get();
    music = musicFake.get();
    dialogs = dialogsFake.get();
    services.shell = std::move(shellFake);
    services.music = std::move(musicFake);
    services.dialogs = std::move(dialogsFake);
    services.speech = std::make_unique<RecordingSpeech>();
    services.endProgram = [](int) {};
    services.scanRoots = [roots = std::move(scanRoots)] { return roots; };
    session = std::make_unique<DesktopSession>(std::move(services));
    // Past the first-run setup: a start goes to the program seeker or the
    // main menu.
    folder.write("ZAX.INI", "");
  }

  ~ScriptedSession() {
    // The windows go before the folder they wrote into.
    session.reset();
  }

  TempFolder folder;  // first made, last gone
  ScriptedDialogs* dialogs = nullptr;
  RecordingMusic* music = nullptr;
  RecordingShell* shell = nullptr;
  std::unique_ptr<DesktopSession> session;
};

/// The control of `window` named `name`; the test ends when there is none.
template <class Widget>
Widget& control(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(name);
  if (!widget) qFatal("no control %s in %s", name, qPrintable(window.objectName()));
  return *widget;
}

/// Runs `act` on the program's next modal window of type `Window` once it
/// is up, then closes the window if `act` left it open (a failed check
/// inside `act` returns early), so the test never hangs in its modal loop.
template <class Window>
void whenModalShows(std::function<void(Window&)> act, int triesLeft = 200) {
  QTimer::singleShot(triesLeft == 200 ? 0 : 10, [act = std::move(act), triesLeft]() mutable {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (!window) {
      if (triesLeft > 0) {
        whenModalShows<Window>(std::move(act), triesLeft - 1);
      } else {
        QFAIL("the window did not show");
      }
      return;
    }
    act(*window);
    if (window->isVisible()) window->reject();
  });
}

}  // namespace zax::test
