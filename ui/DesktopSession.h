#pragma once
// The desktop program while it runs: the conversation, the services of the
// host, the values the windows share, and the ways from one window to the
// next (main menu, new person, chat, face settings, about).

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/FaceSettings.h"
#include "desktop/FaceStep.h"
#include "engine/Clock.h"
#include "engine/ConversationState.h"
#include "engine/Random.h"
#include "engine/ReplyPipeline.h"
#include "persons/PersonContext.h"
#include "persons/PersonLifeCycle.h"
#include "platform/Music.h"
#include "platform/MusicSwitch.h"
#include "platform/Shell.h"
#include "platform/Speech.h"
#include "platform/TaskLauncher.h"
#include "platform/WindowControl.h"
#include "ui/ActivationTracker.h"
#include "ui/GuiHost.h"

namespace zax {

class AboutWindow;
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
  std::unique_ptr<Shell> shell;
  std::unique_ptr<Music> music;
  std::unique_ptr<SpeechOutput> speech;  ///< where the persona's spoken texts go
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<WindowControl> windowControl;  ///< other programs' windows
  std::unique_ptr<TaskLauncher> tasks;           ///< programs started with a window style
  /// Where the installed helper programs lie (the setup's unpacker).
  std::vector<std::filesystem::path> toolFolders;
  /// Ends the program at once with an exit status.
  std::function<void(int status)> endProgram;
  /// The folders the program seeker walks for shortcuts, asked afresh for
  /// each walk: a menu folder made since the start (as the speech program's
  /// installer makes one on a new user's first start) is walked too.
  std::function<std::vector<std::string>()> scanRoots;
};

class DesktopSession final : public QObject {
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
  /// The first-run setup has ended: its window goes and the start-up goes
  /// on past it to the main menu.
  void firstRunSetupDone();

  // The windows. The chat window and the face settings are loaded at
  // start-up and live hidden between uses; a closed chat window is loaded
  // afresh when next needed.
  MainMenuWindow& mainMenu();
  ChatWindow& chat();
  FaceSettingsWindow& faceSettingsWindow();
  /// The new-person window while it is open.
  NewPersonWindow* newPerson();

  /// Shows the main menu; its activation resets the conversation.
  void showMainMenu();
  /// Hides the main menu and opens the new-person window.
  void openNewPerson();
  /// The new-person window has closed: the chat opens for the person it
  /// started, or the main menu shows again.
  void newPersonClosed(bool personStarted);
  /// Shows the chat window with the focus in its input box.
  void openChat();
  /// Closes the chat window and opens it afresh for the person now in the
  /// chat (a person loaded from its File menu).
  void reopenChat();
  /// Leaves the chat window as the exit chose, back to the main menu.
  void leaveChat(ExitChoice choice);
  /// Loads a person from the main menu and, when loaded, opens the chat.
  void loadPersonFromMainMenu();
  /// The face settings, centred on the chat window, until OK.
  void showFaceSettings();
  /// The about window, centred on `over`, until OK.
  void showAbout(QWidget& over);
  /// Ends the program at once with `status`, saving nothing.
  void endProgram(int status);

  /// The talking speed and the face in force, kept in FACE.INI.
  FaceSettings& faceSettings() { return faceSettings_; }
  /// The face settings changed: the chat window's face shows them.
  void faceSettingsChanged();

  ConversationState& state() { return state_; }
  /// The chat's names and switches, which the chat window shows.
  ChatModel& chatModel() { return chatModel_; }
  Engine& engine() { return engine_; }
  /// The program's music, silent while the user has switched it off.
  Music& music() { return music_; }
  MusicSwitch& musicSwitch() { return music_; }
  SpeechOutput& speech() { return *services_.speech; }
  Dialogs& dialogs() { return *services_.dialogs; }
  Shell& shell() { return *services_.shell; }
  WindowControl& windowControl() { return *services_.windowControl; }
  TaskLauncher& tasks() { return *services_.tasks; }
  Random& animationRandom() { return *services_.animationRandom; }
  const std::filesystem::path& folder() const { return engine_.config().folders.working; }
  /// The working folder and the installed assets behind it.
  const DataFolders& folders() const { return engine_.config().folders; }
  /// The help: its tune, and the help file opened through the shell.
  void openHelp();
  /// What the person operations work on, with the chat's names.
  PersonContext personContext();

  /// The first-run setup has ended: greetings are longer until the chat
  /// window has shown its own.
  bool firstRun = false;

  // Teaching, the knowledge editor and the program list.
  /// The teach window over the chat window until it closes, for the input
  /// line `teachInput`; teachReply, the reply it stored ("" when none).
  std::string showTeachWindow(const std::string& teachInput);
  /// The knowledge editor until it closes; its working copy is deleted then.
  void showKnowledgeEditor();
  /// When the working folder holds no PROGRAMS.DAT, the program seeker
  /// builds it before anything else shows.
  void prepareForFirstUse();
  /// The program seeker, with its update texts, rebuilds PROGRAMS.DAT.
  void updateProgramList();
  std::vector<std::string> scanRoots() const {
    return services_.scanRoots ? services_.scanRoots() : std::vector<std::string>{};
  }

 private:
  /// Shows `form` and makes it the program's active window.
  void showAndActivate(QWidget& form);
  /// Shows `form` over the active window until it closes; the window under
  /// it is the active one again afterwards.
  void showModal(QDialog& form);
  void dropChat();
  /// The start-up once the setup is behind: the program list, the intro,
  /// the main menu shown; after its first paint, loadBehindMainMenu.
  void startPastSetup();
  /// The windows loaded hidden and the speech program started.
  void loadBehindMainMenu();

  DesktopServices services_;
  MusicSwitch music_;
  ConversationState state_;
  ChatModel chatModel_;
  GuiHost host_;
  Engine engine_;
  ActivationTracker tracker_;
  FaceSettings faceSettings_;
  std::unique_ptr<MainMenuWindow> mainMenu_;
  std::unique_ptr<FaceSettingsWindow> faceSettingsWindow_;
  QPointer<ChatWindow> chat_;
  QPointer<NewPersonWindow> newPerson_;
  QPointer<SetupWindow> setup_;
  bool loadedBehindMainMenu_ = false;
};

}  // namespace zax
