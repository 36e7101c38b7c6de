#pragma once
// UNZIP, the first-run setup: shown in place of the main menu while the
// working folder has no ZAX.INI. It writes ZAX.INI, offers to unpack and
// install the speech program, polls its installer until it ends, removes
// what the package left in the working folder and goes on to the main menu.

#include <QDialog>
#include <QPointer>

#include "base/Dialogs.h"
#include "desktop/SetupPackage.h"
#include "desktop/SetupSteps.h"
#include "platform/Music.h"
#include "platform/TaskLauncher.h"
#include "platform/WindowControl.h"
#include "ui/Navigation.h"

class QLabel;
class QPushButton;
class QTimer;

namespace zax {

class NoticeLabel;

class SetupWindow final : public QDialog {
  Q_OBJECT
 public:
  /// The window's load: ZAX.INI written, the setup's music playing. It
  /// starts the unpacker and the installer through `tasks` and brings the
  /// installer's window forward through `windows`.
  SetupWindow(SetupPlaces places, TaskLauncher& tasks, WindowControl& windows, Dialogs& dialogs,
              Music& music, Navigation& navigation);

  /// "Install Clip&&Talk": the unpacker starts, minimised without focus.
  void install();
  /// "Don't Install Clip&&Talk": after a Yes, what the package left goes and
  /// the main menu comes, without the first-use tour.
  void dontInstall();
  /// "Continue Setup": what the package left goes and the main menu comes,
  /// with the first-use tour.
  void continueSetup();

 protected:
  /// The status is told to a screen reader as the window shows.
  void showEvent(QShowEvent* event) override;
  /// The setup ends through its buttons only.
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  /// Timer1: unpacking has had its time; once the unpacker has ended well,
  /// the installer it unpacked starts, maximised.
  void startInstaller();
  /// Timer2: the installer's window to the front with an End key, until it has ended.
  void pollInstaller();
  /// Shows `screen_`: the status, the buttons, the timers.
  void showScreen();
  /// Closes the window and hands over to the main menu, with the first-use
  /// greetings after Continue Setup (`firstRun`).
  void finish(bool firstRun);

  TaskLauncher& tasks_;
  WindowControl& windows_;
  Dialogs& dialogs_;
  Music& music_;
  Navigation& navigation_;
  SetupPackage package_;
  SetupScreen screen_;
  bool finished_ = false;
  QPointer<NoticeLabel> statusLabel_;        // Label1
  QPointer<QPushButton> installButton_;      // Command1
  QPointer<QPushButton> dontInstallButton_;  // Command2
  QPointer<QPushButton> continueButton_;     // Command3
  QPointer<QTimer> unpackTimer_;             // Timer1: the unpacker's time
  QPointer<QTimer> pollTimer_;               // Timer2: the installer's polls
};

}  // namespace zax
