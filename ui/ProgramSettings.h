#pragma once
// The program's own settings between runs, kept apart from FACE.INI (whose
// two lines other programs may read): an INI file in the user's config
// folder, $XDG_CONFIG_HOME/omnizax/omnizax.conf. The program holds one
// ProgramSettings, read when it starts; each change is in the file at once.
// A file that cannot be read gives the values of a new file; one that
// cannot be written keeps a choice for this run only.

#include <QString>

#include "qtshared/KeptSettings.h"

namespace zax {

/// Every setting the program keeps, with its value in a new file.
namespace kept {
/// Whether the face's lips follow the speech program's voice: ticked until
/// the user chooses, so the mouth talks as long as the voice (and, without an
/// answer from the speech program, its counted steps as it always did).
inline constexpr Kept<bool> lipsFollowVoice{"face/lipsFollowVoice", true};
/// Whether the program plays its music.
inline constexpr Kept<bool> playMusic{"music/play", true};
/// Whether, while a screen reader runs, it speaks the persona's replies and
/// greetings in place of the persona's own voice (see ui/PersonaWords.h).
inline constexpr Kept<bool> screenReaderSpeaksReplies{"speech/screenReaderSpeaksReplies", true};
}  // namespace kept

class ProgramSettings final : public KeptSettings {
 public:
  /// The settings kept in the file at `filePath`.
  explicit ProgramSettings(const QString& filePath = userFile()) : KeptSettings(filePath) {}

  /// The settings file in the user's config folder.
  static QString userFile();
};

}  // namespace zax
