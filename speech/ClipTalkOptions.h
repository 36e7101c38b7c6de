#pragma once
// The speech program's command line.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cliptalk {

struct ClipTalkOptions {
  bool dictionaryOnly = false;           ///< --dictionary: the editor alone
  std::optional<std::string> wavFolder;  ///< --wav-dir DIR: speak into WAV files there
  std::optional<std::string>
      timingLog;  ///< --timing-log FILE: when texts arrive, sound is made and heard
  std::optional<std::string> desktopEntries;  ///< --write-desktop-entries [DIR]
  bool help = false;
  bool version = false;  ///< --version: the name and version
  /// --synthesis-child: the speech program's own voice process
  /// (SynthesisChild.h), not for users.
  bool synthesisChild = false;
};

struct ClipTalkUsageError {
  std::string message;
};

/// The options in `args` (without the program name).
std::variant<ClipTalkOptions, ClipTalkUsageError> parseClipTalkOptions(
    const std::vector<std::string>& args);

/// The list of options, for --help and after a usage error.
std::string clipTalkUsage();

/// The line that --version prints.
std::string clipTalkVersion();

}  // namespace cliptalk
