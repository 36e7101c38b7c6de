#pragma once
// Form1, the chat window: the input line, the reply display, the names of
// both parties, the menus that reach every other feature, and the face.

#include <QMainWindow>
#include <QPointer>

#include "base/Dialogs.h"
#include "desktop/FaceSettings.h"
#include "desktop/FaceStep.h"
#include "desktop/SteadyClock.h"
#include "engine/ChatModel.h"
#include "engine/Random.h"
#include "engine/ReplyPipeline.h"
#include "persons/PersonContext.h"
#include "platform/MusicSwitch.h"
#include "platform/Shell.h"
#include "platform/Speech.h"
#include "speechclient/VoiceFollower.h"
#include "speechclient/VoiceListener.h"
#include "ui/FaceTimingLog.h"
#include "ui/Navigation.h"
#include "ui/PersonaWords.h"
#include "ui/ProgramSettings.h"
#include "ui/QuietSelection.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace zax {

class ClickableLabel;
class FaceView;
class ReplyDisplay;

/// What the chat window works with.
struct ChatWindowUses {
  Engine& engine;   ///< the replies, the working folder, and the state the face shows
  ChatModel& chat;  ///< the names and switches the window shows
  Dialogs& dialogs;
  PersonaWords& words;  ///< who says the replies: the persona's voice or a screen reader
  MusicSwitch& music;
  const FaceSettings& faceSettings;  ///< the face and the talking speed in force
  Random& animationRandom;           ///< the face's draws
  Shell& shell;                      ///< the speech program's dictionary editor
  ProgramSettings& settings;         ///< the menu's ticks kept between runs
  const SteadyClock& clock;          ///< when the voice starts and its words come
  Navigation& navigation;
};

class ChatWindow final : public QMainWindow {
  Q_OBJECT
 public:
  /// The window's load: its controls, its menus, the chat's names and
  /// switches and the face settings in force shown.
  explicit ChatWindow(ChatWindowUses uses);
  ~ChatWindow() override;

  /// Shows the chat's names and switches as the chat model holds them: the
  /// three name labels, the save item's caption and the Learning ticks.
  void showChat();

  /// Shows a text in the reply display; "\r" breaks the line. A screen
  /// reader is told of it when `announced`.
  void showDisplay(std::string_view text, bool announced = true);
  /// The OK button: the reply pipeline for the input line.
  void pressOk();
  /// Puts the focus in the input box.
  void focusInput();

  /// Shows `picture` under the face; the drawing on the old one goes.
  void setFacePicture(FacePicture picture);
  const FaceAnimation& face() const { return face_; }

  /// Whether the face's lips follow the speech program's voice (the tick
  /// of "Lips Follow the Voice"): the listener to the voice, or nothing.
  VoiceListener* voiceListener() const { return voiceListener_; }

  /// The window became the program's active one: the person's file base,
  /// and the face moves; after the first-run setup (`firstRun`), the
  /// first-use greeting before.
  void activated(bool firstRun);
  /// Another window of the program took over: the display and the input
  /// empty, and the face stops.
  void deactivated();

  /// The reply being given started a program. Its window takes the focus
  /// while a screen reader may still be saying the reply: once the chat
  /// window is back in front, the reply is announced again.
  void programStarted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void buildControls();
  void buildFace(QWidget& background);
  void buildMenus();
  void animateFace();

  // What the menu items and the labels do.
  void loadPersonFile();
  void savePersonFile();
  void exitChatWindow();
  void teach();
  void editKnowledge();
  void updateProgramList();
  void renameComputer();
  void renamePerson();
  void openFaceSettings();
  void restartMusic();
  /// "Play Music" was turned over: the program's music follows the tick.
  void playMusicTicked();
  /// The music items show whether the music is on.
  void showMusicSwitch();
  void speechSettings();
  void lipSyncTicked();
  void openHelp();
  void showAbout();
  void aboutTheAuthor();
  void personNameClicked();

  QAction* action(const char* name) const;
  /// A Learning tick was turned over: the chat's switches take the ticks.
  void switchesTicked();
  /// What the person operations of the menus work on.
  PersonContext personContext();

  // The face follows the speech program's voice, or its counted steps.
  void followVoice(bool follow);
  void voiceStarted(unsigned utterance);

  ChatWindowUses uses_;
  FaceAnimation face_;
  QPointer<ClickableLabel> computerNameLabel_;    // Label1
  QPointer<ClickableLabel> personNameLabel_;      // Label2
  QPointer<ClickableLabel> nameUnderInputLabel_;  // Label3
  QPointer<ClickableLabel> learnedNotice_;        // Label4
  QPointer<ReplyDisplay> replyDisplay_;           // Text2
  QPointer<QLineEdit> inputLine_;                 // Text1
  QPointer<QPushButton> okButton_;                // Command1
  QPointer<FaceView> faceView_;                   // Picture3
  QPointer<QTimer> faceTimer_;                    // Timer2
  QPointer<QAction> saveItem_;                    // MenuSave
  QPointer<QAction> automaticLearningItem_;       // MenuAuto
  QPointer<QAction> knowledgeFilesItem_;          // CHECK1
  QPointer<QAction> programExecutingItem_;        // MenuProgram
  QPointer<QAction> lipSyncItem_;                 // MenuLipSync
  QPointer<QAction> restartMusicItem_;            // MenuMusic
  QPointer<QAction> playMusicItem_;               // MenuPlayMusic
  // A program started for the reply shown, which a screen reader spoke;
  // and whether its window has taken the focus from this one since.
  bool replyCutByProgram_ = false;
  bool leftForProgram_ = false;
  // The input line selected for the next typing, unheard.
  QPointer<QuietSelection> inputSelection_;
  QPointer<VoiceListener> voiceListener_;
  VoiceFollower voiceFollower_;
  FaceTimingLog faceTiming_;
};

}  // namespace zax
