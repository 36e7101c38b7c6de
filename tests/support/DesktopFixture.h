#pragma once
// A desktop session on fakes for the windows' Qt tests: boxes answered from
// a script, music that records, a recording clipboard and shell, scripted
// random numbers, a fixed clock and a temporary working folder. Boxes and
// music write into one log, so a test sees their order.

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

#include "engine/Clock.h"
#include "engine/Dialogs.h"
#include "engine/Random.h"
#include "platform/Clipboard.h"
#include "platform/Music.h"
#include "platform/Shell.h"
#include "support/TempFolder.h"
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

  explicit ScriptedDialogs(std::vector<std::string>& log) : log_(log) {}

  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override {
    boxes.push_back({std::string(text), std::string(title), buttons, icon});
    log_.push_back("box: " + std::string(text));
    if (onMessage) onMessage(boxes.back());
    if (answers.empty()) return buttons == Buttons::ok ? Answer::ok : Answer::yes;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view,
                                      std::string_view) override {
    log_.push_back("input: " + std::string(prompt));
    if (inputs.empty()) return std::nullopt;
    auto typed = inputs.front();
    inputs.pop_front();
    return typed;
  }
  std::string openFile(std::string_view) override { return {}; }
  void beep() override {
    ++beeps;
    log_.push_back("beep");
  }

  /// The texts of the message boxes shown.
  std::vector<std::string> texts() const {
    std::vector<std::string> shown;
    for (const Box& box : boxes) shown.push_back(box.text);
    return shown;
  }

  std::vector<Box> boxes;
  std::deque<Answer> answers;  ///< then OK, or Yes for a question
  std::deque<std::optional<std::string>> inputs;
  int beeps = 0;
  /// Runs while a message box is up, before it is answered.
  std::function<void(const Box&)> onMessage;

 private:
  std::vector<std::string>& log_;
};

class RecordingMusic final : public Music {
 public:
  explicit RecordingMusic(std::vector<std::string>& log) : log_(log) {}
  void playMusic(const std::string& name) override { log_.push_back("play " + name); }
  void stopMusic() override { log_.push_back("stop music"); }

 private:
  std::vector<std::string>& log_;
};

class RecordingShell final : public Shell {
 public:
  bool open(const std::string& file, const std::string& directory, ShowStyle) override {
    opened.push_back(directory + file);
    return true;
  }
  std::vector<std::string> opened;  ///< each file with its working folder before it
};

/// A session over a fresh working folder. Its services stay reachable
/// through the raw pointers while the session owns them.
class DesktopFixture {
 public:
  explicit DesktopFixture(std::vector<std::string> scanRoots = {}) {
    DesktopServices services;
    services.config.folders.working = folder.path();
    services.config.homePageAddress = "https://omnizax.example.org/";
    services.random = std::make_unique<ScriptedRandom>();
    services.animationRandom = std::make_unique<ScriptedRandom>();
    services.clock = std::make_unique<FixedClock>(LocalTime{2026, 12, 14, 14, 5, 9});
    auto shellFake = std::make_unique<RecordingShell>();
    shell = shellFake.get();
    services.shell = std::move(shellFake);
    services.music = std::make_unique<RecordingMusic>(log);
    services.clipboard = std::make_unique<RecordingClipboard>();
    auto dialogsFake = std::make_unique<ScriptedDialogs>(log);
    dialogs = dialogsFake.get();
    services.dialogs = std::move(dialogsFake);
    services.endProgram = [this](int status) { endedWith = status; };
    services.scanRoots = std::move(scanRoots);
    session = std::make_unique<DesktopSession>(std::move(services));
  }

  ~DesktopFixture() {
    // The windows go before the folder they wrote into.
    session.reset();
  }

  TempFolder folder;  // first made, last gone
  std::vector<std::string> log;
  ScriptedDialogs* dialogs = nullptr;
  RecordingShell* shell = nullptr;
  std::optional<int> endedWith;
  std::unique_ptr<DesktopSession> session;
};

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
