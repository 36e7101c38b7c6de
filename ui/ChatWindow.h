#pragma once
// Form1, the chat window: the input line, the reply display, the names of
// both parties, the menus that reach every other feature, and the face.

#include <QMainWindow>
#include <QPointer>

#include "desktop/FaceStep.h"
#include "desktop/VoiceFollower.h"
#include "persons/PersonContext.h"
#include "ui/FaceTimingLog.h"
#include "ui/VoiceListener.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace zax {

class ClickableLabel;
class DesktopSession;
class FaceView;

class ChatWindow final : public QMainWindow, public ChatNames {
  Q_OBJECT
 public:
  /// The window's load: its controls, its menus ticked, and the talking
  /// speed and face style read from FACE.INI.
  explicit ChatWindow(DesktopSession& session);
  ~ChatWindow() override;

  // The names in the labels (Windows-1252).
  std::string computerName() const override;
  void setComputerName(const std::string& name) override;
  std::string personName() const override;
  void setPersonName(const std::string& name) override;
  std::string nameUnderInput() const override;
  void setNameUnderInput(const std::string& name) override;
  std::string saveCaption() const override;
  void setSaveCaption(const std::string& caption) override;

  /// Whether the menu item named `name` carries its tick.
  bool isTicked(const char* name) const;

  /// Shows a text in the reply display; "\r" breaks the line.
  void showDisplay(std::string_view text);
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

  /// The window became the program's active one: the first-run greeting,
  /// the person's file base, and the face moves.
  void activated();
  /// Another window of the program took over: the display and the input
  /// empty, and the face stops.
  void deactivated();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void animateFace();
  void readFaceSettings();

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
  void speechSettings();
  void lipSyncTicked();
  void openHelp();
  void showAbout();
  void aboutTheAuthor();
  void personNameClicked();

  QAction* action(const char* name) const;

  // The face follows the speech program's voice, or its counted steps.
  void followVoice(bool follow);
  void voiceStarted(unsigned utterance);

  DesktopSession& session_;
  FaceAnimation face_;
  QPointer<ClickableLabel> label1_;
  QPointer<ClickableLabel> label2_;
  QPointer<ClickableLabel> label3_;
  QPointer<ClickableLabel> label4_;
  QPointer<QLabel> text2_;
  QPointer<QLineEdit> text1_;
  QPointer<QPushButton> command1_;
  QPointer<FaceView> picture3_;
  QPointer<QTimer> timer2_;
  QPointer<VoiceListener> voiceListener_;
  VoiceFollower voiceFollower_;
  FaceTimingLog faceTiming_;
};

}  // namespace zax
