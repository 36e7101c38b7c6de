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
/// COMPUTER; an unknown word stands for nothing.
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

/// Reads FACE.INI in `folder`; failures read as empty lines.
FaceIniLines readFaceIni(const std::filesystem::path& folder);

/// The face settings in force and FACE.INI behind them: the one owner of the
/// talking speed and the face, which the face settings window and the chat
/// window show.
class FaceSettings {
 public:
  explicit FaceSettings(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Applies FACE.INI: a line with a known word, or an empty one (its
  /// default), puts its value in force and is written back as choosing it
  /// would write it; a line with an unknown word leaves the value in force
  /// and stays in the file. A missing file is made with NORMAL and COMPUTER.
  /// Whether the file was written (true when nothing needed writing).
  [[nodiscard]] bool load();

  /// Puts `speed` in force and rewrites FACE.INI with its word and the face
  /// line as the file holds it (COMPUTER when empty). Whether it was
  /// written; the choice holds for this run either way.
  [[nodiscard]] bool choose(TalkingSpeed speed);
  /// Puts `face` in force and rewrites FACE.INI with the speed line as the
  /// file holds it (NORMAL when empty) and its word. As above.
  [[nodiscard]] bool choose(FaceStyle face);

  TalkingSpeed speed() const { return speed_; }
  FaceStyle face() const { return face_; }
  /// What the face animation needs of the settings in force.
  FaceMode mode() const { return {face_ == FaceStyle::lens, talkingSpeedValue(speed_)}; }

 private:
  [[nodiscard]] bool write() const;

  std::filesystem::path folder_;
  TalkingSpeed speed_ = TalkingSpeed::normal;
  FaceStyle face_ = FaceStyle::computer;
  FaceIniLines lines_;  // the two lines as FACE.INI holds them
};

}  // namespace zax
