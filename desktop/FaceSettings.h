#pragma once
// The face settings: how fast the persona talks and which face it shows,
// kept between runs in FACE.INI (two lines: the speed word, the face word).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zax {

inline constexpr std::string_view kFaceSettingsFile = "FACE.INI";

enum class TalkingSpeed { fast, normal, slow };
enum class FaceStyle { computer, lens, drawn };

/// The word FACE.INI holds for each choice: FAST, NORMAL, SLOW; COMPUTER,
/// FACE2 (the lens), FACE3 (eyes and mouth on black).
std::string_view speedWord(TalkingSpeed speed);
std::string_view faceWord(FaceStyle face);

/// The choice a line of FACE.INI stands for: an empty line is NORMAL or
/// COMPUTER; an unknown word stands for nothing, and the value in force stays.
std::optional<TalkingSpeed> speedFromWord(std::string_view word);
std::optional<FaceStyle> faceFromWord(std::string_view word);

/// How much faster the mouth moves: FAST 76, NORMAL 0, SLOW -75 ms, taken off
/// the talking intervals.
int talkingSpeedValue(TalkingSpeed speed);

/// What the face animation needs to know of the settings.
struct FaceMode {
  bool eyePictureMode = false;  ///< the lens picture (FACE2), not a drawn face
  int talkingSpeed = 0;         ///< talkingSpeedValue of the speed in force
};

/// The two lines of FACE.INI as read, each its first comma-separated field;
/// a missing file or line reads as "".
struct FaceIniLines {
  std::string speed;
  std::string face;
};

/// The chat window's reading of FACE.INI: the speed from line 1, the face
/// style from line 2; a line with an unknown word leaves its value as it is.
void applyFaceLines(const FaceIniLines& lines, FaceMode& mode);

/// Reads FACE.INI in `folder`; failures read as empty lines.
FaceIniLines readFaceIni(const std::filesystem::path& folder);

/// Choosing a speed: rewrites FACE.INI with its word and the face word read
/// (COMPUTER when there was none). Whether the file was written.
bool writeChosenSpeed(const std::filesystem::path& folder, TalkingSpeed speed);

/// Choosing a face: rewrites FACE.INI with the speed word read (NORMAL when
/// there was none) and its word. Whether the file was written.
bool writeChosenFace(const std::filesystem::path& folder, FaceStyle face);

}  // namespace zax
