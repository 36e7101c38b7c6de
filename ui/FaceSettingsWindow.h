#pragma once
// Form10, the face settings: how fast the persona talks and which face it
// shows. Each choice takes effect at once and is kept in FACE.INI.

#include <QDialog>
#include <QPointer>

#include "desktop/FaceSettings.h"

class QLabel;
class QRadioButton;

namespace zax {

class DesktopSession;

class FaceSettingsWindow final : public QDialog {
  Q_OBJECT
 public:
  /// The window's load, hidden: applies FACE.INI.
  explicit FaceSettingsWindow(DesktopSession& session);

  /// Reads FACE.INI and selects its options, running their actions.
  void applyFaceIni();

  /// The actions of the speed options and of the face options.
  void chooseSpeed(TalkingSpeed speed);
  void chooseFace(FaceStyle face);

 private:
  QRadioButton* option(TalkingSpeed speed) const;
  QRadioButton* option(FaceStyle face) const;

  DesktopSession& session_;
  QPointer<QLabel> preview_;
  QImage computer_;
  QImage lens_;
  QImage drawnFace_;
};

}  // namespace zax
