#include "desktop/FaceSettings.h"

#include <array>
#include <cstdint>

#include "base/CommaFields.h"
#include "base/DataFiles.h"
#include "base/TextFiles.h"

namespace zax {
namespace {

struct SpeedRow {
  TalkingSpeed speed;
  std::string_view word;
  int value;
};
constexpr std::array<SpeedRow, 3> kSpeeds = {{
    {TalkingSpeed::fast, "FAST", 76},
    {TalkingSpeed::normal, "NORMAL", 0},
    {TalkingSpeed::slow, "SLOW", -75},
}};

struct FaceRow {
  FaceStyle face;
  std::string_view word;
};
constexpr std::array<FaceRow, 3> kFaces = {{
    {FaceStyle::computer, "COMPUTER"},
    {FaceStyle::lens, "FACE2"},
    {FaceStyle::drawn, "FACE3"},
}};

const SpeedRow& speedRow(TalkingSpeed speed) {
  for (const auto& row : kSpeeds) {
    if (row.speed == speed) return row;
  }
  return kSpeeds[1];
}

// FACE.INI holds two short words; a larger file is none we wrote, and reads
// as a missing one.
constexpr std::uint64_t kFaceIniLimit = 4 * 1024;

std::filesystem::path faceIniPath(const std::filesystem::path& folder) {
  return findFileNoCase(folder, kFaceSettingsFile);
}

}  // namespace

std::string_view speedWord(TalkingSpeed speed) { return speedRow(speed).word; }

std::string_view faceWord(FaceStyle face) {
  for (const auto& row : kFaces) {
    if (row.face == face) return row.word;
  }
  return kFaces[0].word;
}

int talkingSpeedValue(TalkingSpeed speed) { return speedRow(speed).value; }

std::optional<TalkingSpeed> speedFromWord(std::string_view word) {
  if (word.empty()) return TalkingSpeed::normal;
  for (const auto& row : kSpeeds) {
    if (row.word == word) return row.speed;
  }
  return std::nullopt;
}

std::optional<FaceStyle> faceFromWord(std::string_view word) {
  if (word.empty()) return FaceStyle::computer;
  for (const auto& row : kFaces) {
    if (row.word == word) return row.face;
  }
  return std::nullopt;
}

FaceIniLines readFaceIni(const std::filesystem::path& folder) {
  std::error_code error;
  const auto bytes = readFileBytes(faceIniPath(folder), error, kFaceIniLimit);
  if (!bytes) return {};
  // Each value is the first comma-separated field of its line; an empty
  // line stands for its default like a missing one.
  FaceIniLines lines;
  std::string* values[] = {&lines.speed, &lines.face};
  std::string_view rest = *bytes;
  for (std::string* value : values) {
    const std::size_t end = rest.find_first_of("\r\n");
    *value = firstCommaField(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + (rest.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  }
  return lines;
}

bool FaceSettings::load() {
  lines_ = readFaceIni(folder_);
  const auto speed = speedFromWord(lines_.speed);
  const auto face = faceFromWord(lines_.face);
  if (speed) {
    speed_ = *speed;
    lines_.speed = speedWord(*speed);
  }
  if (face) {
    face_ = *face;
    lines_.face = faceWord(*face);
  }
  // Two unknown words: nothing was chosen, and the file stays as it is.
  return (!speed && !face) || write();
}

bool FaceSettings::choose(TalkingSpeed speed) {
  speed_ = speed;
  lines_.speed = speedWord(speed);
  if (lines_.face.empty()) lines_.face = faceWord(FaceStyle::computer);
  return write();
}

bool FaceSettings::choose(FaceStyle face) {
  face_ = face;
  lines_.face = faceWord(face);
  if (lines_.speed.empty()) lines_.speed = speedWord(TalkingSpeed::normal);
  return write();
}

bool FaceSettings::write() const {
  return !replaceFileBytes(faceIniPath(folder_), lines_.speed + "\r\n" + lines_.face + "\r\n");
}

}  // namespace zax
