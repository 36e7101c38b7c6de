#pragma once
// The desktop program with fakes for everything the host provides: boxes
// that answer from a script (and let a test look at the windows while one
// is up), music and programs that are only recorded, spoken texts kept in
// memory, fixed random numbers, a fixed clock and a steady clock the test
// moves, the program's settings in a file of the test's, the folders the
// program seeker walks, and a fresh working folder. Program ends are
// recorded, not carried out.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/WorkingFolder.h"
#include "support/FixedClock.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingMusic.h"
#include "support/RecordingShell.h"
#include "support/RecordingSpeech.h"
#include "support/RecordingTaskLauncher.h"
#include "support/RecordingWindowControl.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "ui/ChatWindow.h"
#include "ui/DesignLook.h"
#include "ui/DesktopSession.h"
#include "ui/FakeTimerClock.h"
#include "ui/MainMenuWindow.h"
#include "ui/NewPersonWindow.h"
#include "ui/SetupWindow.h"

namespace zax::test {

/// A screen reader that runs while the test says so.
struct FakeScreenReaderWatch final : ScreenReaderWatch {
  bool screenReaderRuns() override { return runs; }
  bool runs = false;
};

/// The offscreen platform cannot raise windows and says so every time.
inline void quietOffscreenWarnings() {
  static const QtMessageHandler standard = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains("does not support raise()")) return;
        standard(type, context, message);
      });
}

class DesktopFixture {
 public:
  /// The program on a fresh working folder, with its settings in
  /// `settingsFile` (by default one of the working folder's: a new file).
  /// Two fixtures given the same file are two runs of the program.
  explicit DesktopFixture(const QString& settingsFile = {}) {
    quietOffscreenWarnings();
    DesktopServices services;
    services.config.folders.working = folder.path();
    services.config.folders.assets = installedAssetFolders();
    services.dialogs = own(dialogs);
    services.music = own(music);
    services.speech = own(speech);
    services.shell = own(shell);
    services.windowControl = own(windows);
    services.tasks = own(tasks);
    services.steadyClock = own(steadyClock);
    services.screenReaders = own(screenReaders);
    services.random = std::make_unique<ScriptedRandom>();
    services.animationRandom = std::make_unique<ScriptedRandom>();
    services.clock = std::make_unique<FixedClock>(LocalTime{2026, 12, 14, 14, 5, 9});
    services.settings = std::make_unique<ProgramSettings>(
        settingsFile.isEmpty() ? QString::fromStdString((folder / "omnizax.conf").string())
                               : settingsFile);
    services.endProgram = [this](int status) { endings.push_back(status); };
    services.scanRoots = [this] { return scanRoots; };
    servicesToUse = std::move(services);
  }

  ~DesktopFixture() {
    // The windows go before the folder they wrote into.
    session.reset();
  }

  /// Starts the program: the main menu's load and its first showing. The
  /// setup is done and the program list is there, as on every start but the
  /// first, so neither the setup nor the program seeker runs first.
  /// It returns once the start-up has loaded what follows the main menu's
  /// first paint (the chat window, the face settings, the speech program).
  DesktopSession& start() {
    if (!std::filesystem::exists(folder / "ZAX.INI")) folder.write("ZAX.INI", "");
    if (!std::filesystem::exists(folder / "PROGRAMS.DAT")) folder.write("PROGRAMS.DAT", "");
    DesktopSession& started = startAsItIs();
    if (!QTest::qWaitFor([&started] { return started.loadedBehindMainMenu(); })) {
      qFatal("the start-up did not load what follows the main menu's first paint");
    }
    return started;
  }

  /// Starts the program on the working folder as it is: without ZAX.INI the
  /// first-run setup shows in place of the main menu, without PROGRAMS.DAT
  /// the program seeker walks first.
  DesktopSession& startAsItIs() {
    session = std::make_unique<DesktopSession>(std::move(servicesToUse));
    session->start();
    return *session;
  }

  /// Starts the program on a first start and goes through the first-run
  /// setup to its end (Continue Setup), as a new user does: the first-use
  /// greetings follow.
  DesktopSession& startAfterSetup() {
    std::filesystem::remove(folder / "ZAX.INI");
    if (!std::filesystem::exists(folder / "PROGRAMS.DAT")) folder.write("PROGRAMS.DAT", "");
    DesktopSession& started = startAsItIs();
    SetupWindow* setup = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && qobject_cast<SetupWindow*>(window)) {
        setup = qobject_cast<SetupWindow*>(window);
      }
    }
    if (!setup) qFatal("the first-run setup did not show");
    setup->continueSetup();
    if (!QTest::qWaitFor([&started] { return started.loadedBehindMainMenu(); })) {
      qFatal("the start-up did not load what follows the main menu's first paint");
    }
    return started;
  }

  /// What the session is given when it starts; a test may change it before.
  DesktopServices& services() { return servicesToUse; }

  /// Starts the program and a new male person BOB; the chat window is open.
  ChatWindow& startChat(const std::string& name = "BOB") {
    start();
    session->openNewPerson();
    dialogs->inputAnswers.push_back(name);
    session->newPerson()->findChild<QPushButton*>("Command1")->click();
    return session->chat();
  }

  /// Types `line` into the chat window's input box and presses Enter.
  void say(const QString& line) {
    QLineEdit* input = session->chat().findChild<QLineEdit*>("Text1");
    input->setText(line);
    QTest::keyClick(input, Qt::Key_Return);
  }

  /// The reply display's text, line breaks as "|".
  QString display() const {
    return session->chat().findChild<QLabel*>("Text2")->text().replace('\n', '|');
  }

  QAction* menuItem(const char* name) const { return session->chat().findChild<QAction*>(name); }

  TempFolder folder;  // first made, last gone
  RecordingDialogs* dialogs = nullptr;
  RecordingMusic* music = nullptr;
  RecordingSpeech* speech = nullptr;
  RecordingShell* shell = nullptr;
  RecordingWindowControl* windows = nullptr;
  RecordingTaskLauncher* tasks = nullptr;
  ManualSteadyClock* steadyClock = nullptr;
  FakeScreenReaderWatch* screenReaders = nullptr;
  /// The folders the program seeker walks.
  std::vector<std::string> scanRoots;
  std::vector<int> endings;
  std::unique_ptr<DesktopSession> session;

 private:
  /// A fake made for the session, reachable through `seen` meanwhile.
  template <class Fake>
  static std::unique_ptr<Fake> own(Fake*& seen) {
    auto fake = std::make_unique<Fake>();
    seen = fake.get();
    return fake;
  }

  DesktopServices servicesToUse;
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
