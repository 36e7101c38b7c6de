#pragma once
// Form10, the face settings: how fast the persona talks and which face it
// shows. Each choice takes effect at once and is kept in FACE.INI.

#include <QDialog>
#include <QPointer>

#include "desktop/FaceSettings.h"
#include "ui/Navigation.h"

class QLabel;
class QRadioButton;

namespace zax {

class FaceSettingsWindow final : public QDialog {
  Q_OBJECT
 public:
  /// The window's load, hidden: shows `settings`, the ones in force, which
  /// its options change.
  FaceSettingsWindow(FaceSettings& settings, Navigation& navigation);

  /// Applies FACE.INI anew (at each showing) and shows it, the focus on
  /// the talking speed in force.
  void applyFaceIni();

  /// The actions of the speed options and of the face options.
  void chooseSpeed(TalkingSpeed speed);
  void chooseFace(FaceStyle face);

 private:
  /// Selects the options of the settings in force and previews the face.
  void showSettings();
  const QImage& previewOf(FaceStyle face) const;
  QRadioButton* option(TalkingSpeed speed) const;
  QRadioButton* option(FaceStyle face) const;

  FaceSettings& settings_;
  Navigation& navigation_;
  QPointer<QLabel> preview_;
  QImage computer_;
  QImage lens_;
  QImage drawnFace_;
};

}  // namespace zax
