#pragma once
// Desktop entries (.desktop files): the few keys of the [Desktop Entry]
// group that the program list and the program start need.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zax {

/// The keys of a desktop entry's main group, string escapes undone. Names
/// and paths are UTF-8, as the file holds them.
struct DesktopEntry {
  std::string type;         ///< "Application", "Link", "Directory", or "" when missing
  std::string name;         ///< the untranslated Name=
  std::string genericName;  ///< GenericName=: what kind of program it is ("Image Editor")
  std::string keywords;     ///< Keywords=: words a menu's search finds it by, each ended by ";"
  std::string exec;         ///< the Exec= command line, still quoted
  std::string path;         ///< Path=, the working folder to start in
  std::string tryExec;      ///< TryExec=: a program that must be installed for the entry to show
  std::string onlyShowIn;   ///< OnlyShowIn=: the desktops that show it, each ended by ";"
  std::string notShowIn;    ///< NotShowIn=: the desktops that do not
  bool hidden = false;
  bool noDisplay = false;
  bool terminal = false;  ///< Terminal=: the program runs in a terminal window

  /// Whether the entry is a program a menu would show, by its own keys
  /// alone (isShownInMenu() adds the desktop's).
  bool isShownApplication() const { return type == "Application" && !hidden && !noDisplay; }
};

/// Reads the [Desktop Entry] group of the text of a .desktop file. Other
/// groups, comments and translated keys are passed over; of a key given
/// twice the first counts.
DesktopEntry parseDesktopEntry(std::string_view bytes);

/// Reads a .desktop file (its first kMaxDesktopEntryBytes); nothing when it
/// cannot be read.
[[nodiscard]] std::optional<DesktopEntry> readDesktopEntry(const std::filesystem::path& file);

/// How much of a desktop entry file is read: far more than any real entry.
inline constexpr std::size_t kMaxDesktopEntryBytes = 1 << 20;

/// A string value with the escapes \s \n \t \r \\ undone; any other
/// backslash stays as it is.
std::string unescapeDesktopString(std::string_view value);

}  // namespace zax
