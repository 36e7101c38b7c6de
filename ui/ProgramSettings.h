#pragma once
// The program's own settings between runs, kept apart from FACE.INI (whose
// two lines other programs may read): an INI file in the user's config
// folder, $XDG_CONFIG_HOME/omnizax/omnizax.conf. A file that cannot be read
// gives the defaults; one that cannot be written keeps the choice for this
// run only.

#include <QSettings>

namespace zax {

class ProgramSettings {
 public:
  /// The settings as the file holds them now.
  ProgramSettings();

  /// The settings file in the user's config folder.
  static QString filePath();

  /// Whether the face's lips follow the speech program's voice (default yes).
  bool lipsFollowVoice() const;
  /// Keeps whether the lips follow the voice, in the file at once.
  void setLipsFollowVoice(bool follow);

  /// Whether the program plays its music (default yes).
  bool playMusic() const;
  /// Keeps whether the program plays its music, in the file at once.
  void setPlayMusic(bool play);

 private:
  QSettings settings_;
};

}  // namespace zax
