// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "setup/installer/BuildEntries.h"

#include <unistd.h>

#include "SpeechFiles.h"
#include "base/BuildMarker.h"
#include "base/TextFiles.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

// Far more than an entry of ours holds.
constexpr std::uint64_t kMaxEntryBytes = 64 * 1024;

// The value of the first Exec key in the entry's text.
std::optional<std::string_view> execValue(std::string_view text) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with("Exec=")) return line.substr(5);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> programOfExecLine(std::string_view value) {
  // Every backslash and percent an Exec value of ours holds comes doubled
  // (the key file's backslashes, the Exec line's percents); undone, then the
  // quotes and the backslashes inside them. Whatever else the value holds,
  // only a program whose Exec value reads back the same is taken, so
  // nothing need be checked on the way.
  std::string quoted;
  for (std::size_t i = 0; i < value.size(); ++i) {
    quoted += value[i];
    if (value[i] == '\\' || value[i] == '%') ++i;
  }
  std::string path;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == '\\') ++i;
    path += quoted[i];
  }
  if (execLine(path, "") != value) return std::nullopt;
  return path;
}

std::optional<fs::path> buildProgramInMenu(const fs::path& menuFolder) {
  std::error_code error;
  const auto text = zax::readFilePrefix(menuFolder / kProgramEntryFile, kMaxEntryBytes, error);
  if (!text) return std::nullopt;
  const auto value = execValue(*text);
  if (!value) return std::nullopt;
  const auto program = programOfExecLine(*value);
  if (!program || !program->is_absolute()) return std::nullopt;
  if (!fs::is_regular_file(*program, error) || ::access(program->c_str(), X_OK) != 0) {
    return std::nullopt;
  }
  if (!zax::buildMarkerFor(program->parent_path())) return std::nullopt;
  return program;
}

}  // namespace cliptalk
