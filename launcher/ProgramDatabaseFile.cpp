#include "launcher/ProgramDatabaseFile.h"

#include <cstdint>

#include "base/CommaFields.h"
#include "base/Text.h"
#include "base/TextFiles.h"

namespace zax {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Far more than the program list of any desktop (a record takes about 100
// bytes); a larger file, like a FIFO or a device, gives no records.
constexpr std::uint64_t kProgramDatabaseLimit = std::uint64_t{64} << 20;

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  return readFileBytes(file, error, kProgramDatabaseLimit);
}

// `text` in double quotes, each quote inside doubled.
void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::vector<std::string> readProgramFields(std::string_view bytes) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  for (;;) {
    // Blanks and line ends between fields.
    while (i < bytes.size() && (bytes[i] == ' ' || isLineEnd(bytes[i]))) ++i;
    if (i >= bytes.size()) return fields;
    fields.push_back(readCommaField(bytes, i));
  }
}

std::vector<ProgramRecord> readProgramRecords(const std::filesystem::path& file) {
  std::vector<ProgramRecord> records;
  const auto bytes = readWholeFile(file);
  if (!bytes) return records;
  const auto fields = readProgramFields(*bytes);
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    records.push_back({fields[i], fields[i + 1]});
  }
  return records;
}

std::optional<std::string> findProgramPath(const std::filesystem::path& file,
                                           std::string_view keyWord) {
  for (const ProgramRecord& record : readProgramRecords(file)) {
    if (toUpper(record.displayName).find(keyWord) != std::string::npos) return record.shortcutPath;
  }
  return std::nullopt;
}

std::string formatProgramRecord(const ProgramRecord& record) {
  const std::string& name = record.displayName;
  // An empty name unquoted would be an empty line, which the reader passes
  // over, pairing every later name with the wrong path.
  const bool needsQuotes = name.empty() || name.find_first_of(",\"\r\n") != std::string::npos ||
                           name.front() == ' ' || name.back() == ' ';
  std::string text;
  if (needsQuotes) {
    appendQuoted(text, name);
  } else {
    text += name;
  }
  text += "\r\n";
  appendQuoted(text, record.shortcutPath);
  text += "\r\n";
  return text;
}

SplitPath splitProgramPath(std::string_view path) {
  // The very last character is never taken as the split point.
  if (path.size() >= 2) {
    const auto position = path.substr(0, path.size() - 1).find_last_of("\\/");
    if (position != std::string_view::npos) {
      return {std::string(path.substr(0, position + 1)), std::string(path.substr(position + 1))};
    }
  }
  return {"", std::string(path)};
}

}  // namespace zax
