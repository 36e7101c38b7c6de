#pragma once
// The command line.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zax {

struct Options {
  bool console = false;
  bool trace = false;
  bool buildProgramList = false;
  bool help = false;
  bool version = false;
  bool sharedData = false;  ///< a data folder of another user's, or that others can write to
  std::optional<std::uint64_t> seed;
  std::optional<std::string> dataFolder;
  std::optional<std::string> name;
  std::optional<char> gender;  ///< 'M' or 'F'
  std::optional<std::string> scanRoot;
  std::optional<std::string> homePage;
};

struct UsageError {
  std::string message;
};

/// Parses the arguments after the program name.
std::variant<Options, UsageError> parseOptions(const std::vector<std::string>& args);

/// The text that --help prints.
std::string usageText();

/// The line that --version prints: the program's name and version.
std::string versionText();

}  // namespace zax
