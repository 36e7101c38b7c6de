#pragma once
// PROGRAMS.DAT: the program database, two lines a record (display name, then
// the shortcut's path in double quotes), read with comma-separated field rules.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zax {

inline constexpr std::string_view kProgramDatabaseName = "PROGRAMS.DAT";

struct ProgramRecord {
  std::string displayName;
  std::string shortcutPath;
};

/// Reads the file as a sequence of fields: a quoted field is taken without its
/// quotes (a doubled quote inside it is one quote); an unquoted field runs to
/// the end of its line or to a comma, with surrounding blanks dropped.
std::vector<std::string> readProgramFields(std::string_view bytes);

/// Pairwise reading: display name, then path, until the end of the file. A
/// missing or unreadable file gives no records; a lone last field is dropped.
std::vector<ProgramRecord> readProgramRecords(const std::filesystem::path& file);

/// The path of the first record whose display name, upper-cased, contains
/// `keyWord` (upper case), if any. Only names are searched: a path that
/// holds the word is no match.
[[nodiscard]] std::optional<std::string> findProgramPath(const std::filesystem::path& file,
                                                         std::string_view keyWord);

/// The two lines of a record, CR LF ended. A display name that would not read
/// back intact (empty, a comma, a double quote, a line end, blanks at its
/// ends) is written quoted with its quotes doubled; every other name is
/// written as it is. The path is always quoted, its quotes doubled.
std::string formatProgramRecord(const ProgramRecord& record);

/// A path split at its last "\" or "/", searched from the next-to-last
/// character: `directory` keeps the separator, `file` is the rest.
struct SplitPath {
  std::string directory;
  std::string file;
};
SplitPath splitProgramPath(std::string_view path);

}  // namespace zax
