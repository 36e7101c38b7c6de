#include "launcher/DesktopEntry.h"

#include <algorithm>

#include "base/TextFiles.h"

namespace zax {
namespace {

constexpr std::string_view kMainGroup = "[Desktop Entry]";

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool booleanValue(std::string_view value) { return value == "true" || value == "1"; }

// The keys we keep: where each value goes, and whether it is a string that
// carries escapes or a boolean.
struct KeyRule {
  std::string_view key;
  std::string DesktopEntry::*text;
  bool DesktopEntry::*flag;
};

constexpr KeyRule kKeys[] = {
    {"Type", &DesktopEntry::type, nullptr},
    {"Name", &DesktopEntry::name, nullptr},
    {"GenericName", &DesktopEntry::genericName, nullptr},
    {"Keywords", &DesktopEntry::keywords, nullptr},
    {"Exec", &DesktopEntry::exec, nullptr},
    {"Path", &DesktopEntry::path, nullptr},
    {"TryExec", &DesktopEntry::tryExec, nullptr},
    {"OnlyShowIn", &DesktopEntry::onlyShowIn, nullptr},
    {"NotShowIn", &DesktopEntry::notShowIn, nullptr},
    {"Hidden", nullptr, &DesktopEntry::hidden},
    {"NoDisplay", nullptr, &DesktopEntry::noDisplay},
    {"Terminal", nullptr, &DesktopEntry::terminal},
};

}  // namespace

std::string unescapeDesktopString(std::string_view value) {
  std::string text;
  text.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    switch (value[i + 1]) {
      case 's': text += ' '; break;
      case 'n': text += '\n'; break;
      case 't': text += '\t'; break;
      case 'r': text += '\r'; break;
      case '\\': text += '\\'; break;
      default: text += '\\'; continue;  // not an escape: the next character stands
    }
    ++i;
  }
  return text;
}

DesktopEntry parseDesktopEntry(std::string_view bytes) {
  DesktopEntry entry;
  bool inMainGroup = false;
  bool seen[std::size(kKeys)] = {};
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = trimBlanks(line);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // The main group comes first; any later group ends what we read.
      if (inMainGroup) break;
      inMainGroup = line == kMainGroup;
      continue;
    }
    if (!inMainGroup) continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = trimBlanks(line.substr(0, equals));
    const std::string_view value = trimBlanks(line.substr(equals + 1));
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      if (kKeys[k].key != key || seen[k]) continue;
      seen[k] = true;
      if (kKeys[k].text) entry.*kKeys[k].text = unescapeDesktopString(value);
      if (kKeys[k].flag) entry.*kKeys[k].flag = booleanValue(value);
    }
  }
  return entry;
}

std::optional<DesktopEntry> readDesktopEntry(const std::filesystem::path& file) {
  // The main group comes first, so the start of an oversized file still
  // names its program; a FIFO, a device or a folder is no entry.
  std::error_code error;
  const auto bytes = readFilePrefix(file, kMaxDesktopEntryBytes, error);
  if (!bytes) return std::nullopt;
  return parseDesktopEntry(*bytes);
}

}  // namespace zax
