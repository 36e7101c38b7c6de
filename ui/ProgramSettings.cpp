#include "ui/ProgramSettings.h"

#include <QStandardPaths>

namespace zax {
namespace {

constexpr const char* kLipsFollowVoice = "face/lipsFollowVoice";
constexpr const char* kPlayMusic = "music/play";

}  // namespace

ProgramSettings::ProgramSettings() : settings_(filePath(), QSettings::IniFormat) {}

QString ProgramSettings::filePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/omnizax/omnizax.conf";
}

bool ProgramSettings::lipsFollowVoice() const {
  // Ticked until the user chooses: the mouth then talks as long as the
  // voice, and without an answer from the speech program as it always did.
  return settings_.value(kLipsFollowVoice, true).toBool();
}

void ProgramSettings::setLipsFollowVoice(bool follow) {
  settings_.setValue(kLipsFollowVoice, follow);
  settings_.sync();
}

bool ProgramSettings::playMusic() const { return settings_.value(kPlayMusic, true).toBool(); }

void ProgramSettings::setPlayMusic(bool play) {
  settings_.setValue(kPlayMusic, play);
  settings_.sync();
}

}  // namespace zax
