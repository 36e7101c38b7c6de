#pragma once
// Form2, the main menu: five large buttons over a starry black window, with
// the intro that sweeps figures in, grows the title and the lens, greets the
// user and fades in the word "Omni".

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <future>
#include <optional>

#include "desktop/MainMenuAnimation.h"
#include "engine/ConversationState.h"
#include "engine/Random.h"
#include "platform/Music.h"
#include "platform/WindowControl.h"
#include "ui/Navigation.h"
#include "ui/PersonaWords.h"

class QLabel;
class QPushButton;
class QTimer;

namespace zax {

class MainMenuWindow final : public QWidget {
  Q_OBJECT
 public:
  /// The window over the conversation `state`, which each activation
  /// starts afresh; its stars are drawn with `animationRandom`, its
  /// greeting is said in `words`, and Exit asks the speech program behind
  /// `words` to close (an outside one is closed through `windows`).
  MainMenuWindow(Music& music, ConversationState& state, Random& animationRandom,
                 PersonaWords& words, WindowControl& windows, Navigation& navigation);

  /// Starts the intro (Timer1); its greeting is the first-use tour after
  /// the first-run setup (`firstRun`).
  void startIntro(bool firstRun);
  /// The speech program was just started as `process` (0: not known): its
  /// windows are the ones Exit closes, and this window comes back to the
  /// front in a moment, once the speech program has shown its own (Timer3).
  void speechProgramStarted(TaskId process);
  /// The window became the program's active one: music, a fresh
  /// conversation, and stars.
  void activated();

  // The five buttons.
  void newPerson();
  void loadPerson();
  void about();
  void help();
  void exitProgram();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void introTick();
  void fadeTick();
  /// The last step of Exit, once its timer has run and the speech program
  /// has answered whether it closes.
  void finishExit();
  void draw(const Strokes& strokes);
  /// Takes the title and the lens from the thread that drew them, once.
  void takePictures();
  QPushButton* addButton(const char* name, const char* caption, double top);

  Music& music_;
  ConversationState& state_;
  Random& animationRandom_;
  PersonaWords& words_;
  WindowControl& windows_;
  Navigation& navigation_;
  bool firstRun_ = false;
  QImage canvas_;  // what the timers have drawn; it stays until the program ends
  QImage title_;
  QImage lens_;
  std::future<std::pair<QImage, QImage>> picturesBeingDrawn_;  // the title and the lens
  Intro intro_;
  int labelFade_ = 0;
  bool painted_ = false;
  QPointer<QLabel> omniLabel_;
  QPointer<NoticeLabel> notice_;  // the greeting, for a screen reader
  QPointer<QTimer> introTimer_;
  QPointer<QTimer> fadeTimer_;
  QPointer<QTimer> bringBackTimer_;
  QPointer<QTimer> exitTimer_;
  TaskId speechProcess_ = 0;               // the speech program we started
  std::optional<WindowId> speechWindow_;   // brought forward at Exit, closed by the exit timer
  std::optional<QuitOutcome> speechQuit_;  // what the speech program answered at Exit
  bool exitTimerRan_ = false;
};

}  // namespace zax
