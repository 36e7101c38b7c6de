#pragma once
// Where the speech program keeps its files, and the two desktop entries
// that put it and its dictionary editor into the user's menu.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/SpeechBus.h"

namespace cliptalk {

/// The user's home folder ($HOME), else the current folder.
std::filesystem::path homeFolder();

/// Replaces `file` by `bytes` completely or not at all (through a fresh
/// FILE.new renamed over it, never through a link); the reason on failure.
[[nodiscard]] std::optional<std::string> writeWhole(const std::filesystem::path& file,
                                                    std::string_view bytes);

/// The speech program's own folder in the user's config folder:
/// $XDG_CONFIG_HOME/cliptalk, else ~/.config/cliptalk.
std::filesystem::path configFolder();

/// The pronunciation dictionary: dictionary.txt in the config folder.
std::filesystem::path dictionaryFile();

/// The user's menu entries: $XDG_DATA_HOME/applications, else
/// ~/.local/share/applications.
std::filesystem::path userApplicationsFolder();

// The program's desktop entry, named with "Clip&Talk", is
// kProgramEntryFile of base/SpeechBus.h.
/// The dictionary editor's, without "Clip&Talk" in its name or file name, so
/// that a search for that word finds the program's entry first.
inline constexpr const char* kEditorEntryFile = "speech-dictionary-editor.desktop";

/// Writes the two desktop entries into `folder` (created when missing), both
/// starting `program` (the editor with --dictionary); each written whole and
/// renamed into place. An error message on failure, and when the path of
/// `program` holds a control character (nothing is written then).
[[nodiscard]] std::optional<std::string> writeDesktopEntries(const std::filesystem::path& folder,
                                                             const std::filesystem::path& program);

/// The value of the Exec key that runs `program` with `option` (a plain
/// word, or "" for none): the program quoted, with `"`, `` ` ``, `$` and `\`
/// escaped inside the quotes, every `%` doubled, and every backslash doubled
/// again as a key file's strings want. Nothing when the path holds a line
/// break or another control character, which an entry cannot carry.
std::optional<std::string> execLine(const std::filesystem::path& program, std::string_view option);

}  // namespace cliptalk
