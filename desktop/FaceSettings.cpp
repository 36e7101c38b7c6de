#include "desktop/FaceSettings.h"

#include <array>
#include <cstdint>

#include "engine/DataFiles.h"
#include "knowledge/TextFiles.h"
#include "launcher/ProgramDatabaseFile.h"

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

bool writeFaceIni(const std::filesystem::path& folder, std::string_view speed,
                  std::string_view face) {
  const std::string text = std::string(speed) + "\r\n" + std::string(face) + "\r\n";
  return !replaceFileBytes(faceIniPath(folder), text);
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

void applyFaceLines(const FaceIniLines& lines, FaceMode& mode) {
  if (const auto speed = speedFromWord(lines.speed)) mode.talkingSpeed = talkingSpeedValue(*speed);
  if (const auto face = faceFromWord(lines.face)) mode.eyePictureMode = *face == FaceStyle::lens;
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
    const std::vector<std::string> fields = readProgramFields(rest.substr(0, end));
    if (!fields.empty()) *value = fields.front();
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + (rest.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  }
  return lines;
}

bool writeChosenSpeed(const std::filesystem::path& folder, TalkingSpeed speed) {
  const FaceIniLines read = readFaceIni(folder);
  return writeFaceIni(folder, speedWord(speed),
                      read.face.empty() ? faceWord(FaceStyle::computer) : read.face);
}

bool writeChosenFace(const std::filesystem::path& folder, FaceStyle face) {
  const FaceIniLines read = readFaceIni(folder);
  return writeFaceIni(folder, read.speed.empty() ? speedWord(TalkingSpeed::normal) : read.speed,
                      faceWord(face));
}

}  // namespace zax
