#pragma once
// The desktop program while it runs: the conversation, the services of the
// host, and the windows, each given what it works with. The session owns
// every window, and does what a window asks of it (Navigation): the ways
// from one window to the next (main menu, new person, chat, face settings,
// teaching, about) and the program's end.

#include <QDialog>
#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/FaceSettings.h"
#include "desktop/SteadyClock.h"
#include "engine/Clock.h"
#include "engine/ConversationState.h"
#include "engine/Random.h"
#include "engine/ReplyPipeline.h"
#include "persons/PersonContext.h"
#include "platform/Music.h"
#include "platform/MusicSwitch.h"
#include "platform/Shell.h"
#include "platform/Speech.h"
#include "platform/TaskLauncher.h"
#include "platform/WindowControl.h"
#include "ui/ActivationTracker.h"
#include "ui/GuiHost.h"
#include "ui/Navigation.h"
#include "ui/PersonaWords.h"
#include "ui/ProgramSettings.h"
#include "ui/ScreenReaderWatch.h"

namespace zax {

class ChatWindow;
class FaceSettingsWindow;
class MainMenuWindow;
class NewPersonWindow;
class SetupWindow;

/// What the desktop program is given to work with; tests give fakes.
struct DesktopServices {
  EngineConfig config;                      ///< the working folder and the assets
  std::unique_ptr<Random> random;           ///< the engine's draws
  std::unique_ptr<Random> animationRandom;  ///< the face's and the stars' draws
  std::unique_ptr<Clock> clock;
  std::unique_ptr<SteadyClock> steadyClock;  ///< how long the speech program's voice takes
  std::unique_ptr<Shell> shell;
  std::unique_ptr<Music> music;
  std::unique_ptr<SpeechOutput> speech;  ///< where the persona's spoken texts go
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<WindowControl> windowControl;      ///< other programs' windows
  std::unique_ptr<TaskLauncher> tasks;               ///< programs started with a window style
  std::unique_ptr<ProgramSettings> settings;         ///< what the program keeps between runs
  std::unique_ptr<ScreenReaderWatch> screenReaders;  ///< whether a screen reader runs
  /// Where the installed helper programs lie (the setup's unpacker).
  std::vector<std::filesystem::path> toolFolders;
  /// Ends the program at once with an exit status.
  std::function<void(int status)> endProgram;
  /// The folders the program seeker walks for shortcuts, asked afresh for
  /// each walk: a menu folder made since the start (as the speech program's
  /// installer makes one on a new user's first start) is walked too.
  std::function<std::vector<std::string>()> scanRoots;
};

class DesktopSession final : public QObject, public Navigation {
 public:
  explicit DesktopSession(DesktopServices services);
  ~DesktopSession() override;

  /// The main menu's load: the start-up sequence, then the main menu shows;
  /// while the working folder has no ZAX.INI, the first-run setup instead.
  /// What the main menu does not draw (the chat window, the face settings,
  /// the speech program's start, the music's synthesizer) is loaded right
  /// after its first paint.
  void start();
  /// The start-up has loaded everything behind the main menu.
  bool loadedBehindMainMenu() const { return loadedBehindMainMenu_; }

  // The windows. The chat window and the face settings are loaded at
  // start-up and live hidden between uses; a closed chat window is loaded
  // afresh when next needed.
  MainMenuWindow& mainMenu();
  ChatWindow& chat();
  FaceSettingsWindow& faceSettingsWindow();
  /// The new-person window while it is open.
  NewPersonWindow* newPerson() { return newPerson_.get(); }

  /// Shows the main menu; its activation resets the conversation.
  void showMainMenu();
  /// Shows the chat window with the focus in its input box.
  void openChat();

  /// The first-run setup has ended through Continue Setup, and the chat
  /// window has not given its first-use greeting yet.
  bool firstRun() const { return firstRun_; }
  /// The talking speed and the face in force, kept in FACE.INI.
  FaceSettings& faceSettings() { return faceSettings_; }
  ConversationState& state() { return state_; }
  /// The chat's names and switches, which the chat window shows.
  ChatModel& chatModel() { return chatModel_; }
  /// Who says the persona's words.
  PersonaWords& personaWords() { return words_; }

  // What the windows ask of the session.
  void firstRunSetupDone(bool firstRun) override;
  void openNewPerson() override;
  void newPersonClosed(bool personStarted) override;
  void loadPersonFromMainMenu() override;
  void reopenChat() override;
  void leaveChat(ExitChoice choice) override;
  void showFaceSettings() override;
  void faceSettingsChanged() override;
  std::string showTeachWindow(const std::string& teachInput) override;
  void showKnowledgeEditor() override;
  void updateProgramList() override;
  void showAbout(QWidget& over) override;
  void openHelp() override;
  void endProgram(int status) override;

 private:
  const std::filesystem::path& folder() const { return engine_.config().folders.working; }
  std::vector<std::string> scanRoots() const {
    return services_.scanRoots ? services_.scanRoots() : std::vector<std::string>{};
  }
  /// What the person operations work on, with the chat's names.
  PersonContext personContext();
  /// Shows `form` and makes it the program's active window.
  void showAndActivate(QWidget& form);
  /// Shows `form` over the active window until it closes; the window under
  /// it is the active one again afterwards.
  void showModal(QDialog& form);
  /// When the working folder holds no PROGRAMS.DAT, the program seeker
  /// builds it before anything else shows.
  void prepareForFirstUse();
  /// The start-up once the setup is behind: the program list, the intro,
  /// the main menu shown; after its first paint, loadBehindMainMenu.
  void startPastSetup();
  /// The windows loaded hidden and the speech program started.
  void loadBehindMainMenu();
  /// The chat window goes; the next one is loaded afresh, with the
  /// persona's default name and every switch on.
  void dropChat();
  /// `window` is hidden, and deleted once the event that let it go has
  /// been handled: one of its own handlers may be what let it go.
  void letGo(std::unique_ptr<QWidget> window);

  DesktopServices services_;
  MusicSwitch music_;
  ConversationState state_;
  ChatModel chatModel_;
  GuiHost host_;
  Engine engine_;
  PersonaWords words_;
  ActivationTracker tracker_;
  FaceSettings faceSettings_;
  bool firstRun_ = false;
  bool loadedBehindMainMenu_ = false;
  // Every window the session keeps, each alone in its place; those let go
  // wait in leaving_ for their deletion.
  std::unique_ptr<MainMenuWindow> mainMenu_;
  std::unique_ptr<FaceSettingsWindow> faceSettingsWindow_;
  std::unique_ptr<ChatWindow> chat_;
  std::unique_ptr<NewPersonWindow> newPerson_;
  std::unique_ptr<SetupWindow> setup_;
  std::vector<std::unique_ptr<QWidget>> leaving_;
};

}  // namespace zax
