#pragma once
// The desktop program with fakes for everything the host provides: boxes
// that answer from a script, music and programs that are only recorded,
// spoken texts kept in memory, fixed random numbers and a fixed clock, and a
// fresh working folder. Program ends are recorded, not carried out.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/WorkingFolder.h"
#include "support/FixedClock.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingMusic.h"
#include "support/RecordingSpeech.h"
#include "support/RecordingTaskLauncher.h"
#include "support/RecordingWindowControl.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "ui/ChatWindow.h"
#include "ui/DesignLook.h"
#include "ui/DesktopSession.h"
#include "ui/MainMenuWindow.h"
#include "ui/NewPersonWindow.h"

namespace zax::test {

/// The offscreen platform cannot raise windows and says so every time.
inline void quietOffscreenWarnings() {
  static const QtMessageHandler standard = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains("does not support raise()")) return;
        standard(type, context, message);
      });
}

/// A shell that starts nothing and remembers what it was asked to open.
class RecordingShell final : public Shell {
 public:
  bool open(const std::string& file, const std::string& directory, ShowStyle style) override {
    opened.push_back(directory + file);
    styles.push_back(style);
    return true;
  }
  OpenOutcome openProgram(const std::string& file, const std::string& directory,
                          ShowStyle style) override {
    open(file, directory, style);
    return {OpenResult::opened, process};
  }
  std::vector<std::string> opened;
  std::vector<ShowStyle> styles;  ///< how each was asked to show
  /// The process a start reports.
  int process = 0;
};

class DesktopFixture {
 public:
  DesktopFixture() {
    quietOffscreenWarnings();
    DesktopServices services;
    services.config.folders.working = folder.path();
    services.config.folders.assets = installedAssetFolders();
    auto dialogsFake = std::make_unique<RecordingDialogs>();
    auto musicFake = std::make_unique<RecordingMusic>();
    auto speechFake = std::make_unique<RecordingSpeech>();
    auto shellFake = std::make_unique<RecordingShell>();
    auto windowsFake = std::make_unique<RecordingWindowControl>();
    windows = windowsFake.get();
    services.windowControl = std::move(windowsFake);
    auto tasksFake = std::make_unique<RecordingTaskLauncher>();
    tasks = tasksFake.get();
    services.tasks = std::move(tasksFake);
    dialogs = dialogsFake.get();
    music = musicFake.get();
    speech = speechFake.get();
    shell = shellFake.get();
    services.dialogs = std::move(dialogsFake);
    services.music = std::move(musicFake);
    services.speech = std::move(speechFake);
    services.shell = std::move(shellFake);
    services.random = std::make_unique<ScriptedRandom>();
    services.animationRandom = std::make_unique<ScriptedRandom>();
    services.clock = std::make_unique<FixedClock>(LocalTime{2026, 12, 14, 14, 5, 9});
    services.endProgram = [this](int status) { endings.push_back(status); };
    servicesToUse = std::move(services);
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
  /// first-run setup shows in place of the main menu.
  DesktopSession& startAsItIs() {
    session = std::make_unique<DesktopSession>(std::move(servicesToUse));
    session->start();
    return *session;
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

  TempFolder folder;
  RecordingDialogs* dialogs = nullptr;
  RecordingMusic* music = nullptr;
  RecordingSpeech* speech = nullptr;
  RecordingShell* shell = nullptr;
  RecordingWindowControl* windows = nullptr;
  RecordingTaskLauncher* tasks = nullptr;
  std::vector<int> endings;
  std::unique_ptr<DesktopSession> session;

 private:
  DesktopServices servicesToUse;
};

}  // namespace zax::test
