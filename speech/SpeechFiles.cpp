#include "SpeechFiles.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "base/TextFiles.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

fs::path xdgFolder(const char* variable, const char* fallbackBelowHome) {
  if (const char* value = std::getenv(variable); value && *value && fs::path(value).is_absolute()) {
    return value;
  }
  return homeFolder() / fallbackBelowHome;
}

bool isControlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// The path with its control characters shown as "?", for a message.
std::string shown(const fs::path& path) {
  std::string text = path.string();
  std::replace_if(text.begin(), text.end(), isControlCharacter, '?');
  return "\"" + text + "\"";
}

// A literal % in an Exec line is written %%, inside quotes too: the field
// codes are expanded after the quotes are undone.
std::string doublePercents(std::string_view line) {
  std::string doubled;
  for (const char c : line) {
    doubled += c;
    if (c == '%') doubled += '%';
  }
  return doubled;
}

// A key file's string value takes every backslash doubled, so a backslash
// the quoting put in reaches the Exec line as one.
std::string keyFileString(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    escaped += c;
    if (c == '\\') escaped += '\\';
  }
  return escaped;
}

std::string entryText(const std::string& name, const std::string& comment, const std::string& exec,
                      const std::string& icon) {
  // One key to a line, as in the file.
  // clang-format off
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + name + "\n"
         "Comment=" + comment + "\n"
         "Exec=" + exec + "\n"
         "Icon=" + icon + "\n"
         "Terminal=false\n"
         "Categories=Utility;Accessibility;\n";
  // clang-format on
}

}  // namespace

fs::path homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::current_path();
}

std::optional<std::string> writeWhole(const fs::path& file, std::string_view bytes) {
  if (const auto error = zax::replaceFileBytes(file, bytes)) {
    return "Cannot write " + file.string() + ": " + error.message();
  }
  return std::nullopt;
}

fs::path configFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config") / "cliptalk"; }

fs::path dictionaryFile() { return configFolder() / "dictionary.txt"; }

fs::path userApplicationsFolder() {
  return xdgFolder("XDG_DATA_HOME", ".local/share") / "applications";
}

std::optional<std::string> execLine(const fs::path& program, std::string_view option) {
  const std::string path = program.string();
  if (std::any_of(path.begin(), path.end(), isControlCharacter)) return std::nullopt;
  // The program is always quoted, so every reserved character is covered.
  std::string line = "\"";
  for (const char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') line += '\\';
    line += c;
  }
  line += '"';
  if (!option.empty()) line += " " + std::string(option);
  return keyFileString(doublePercents(line));
}

std::optional<std::string> writeDesktopEntries(const fs::path& folder, const fs::path& program) {
  const auto programLine = execLine(program, "");
  const auto editorLine = execLine(program, "--dictionary");
  if (!programLine || !editorLine) {
    return "The menu entries cannot start " + shown(program) +
           ": its path holds a line break or another control character, which a menu entry "
           "cannot hold. Put the speech program in a folder whose name has none.";
  }
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "Cannot create " + folder.string() + ": " + error.message();
  if (auto failed = writeWhole(folder / kProgramEntryFile,
                               entryText("Clip&Talk 2.0", "Speaks the text put on the clipboard",
                                         *programLine, "audio-volume-high"))) {
    return failed;
  }
  return writeWhole(
      folder / kEditorEntryFile,
      entryText("Speech Dictionary Editor", "Words and how the speech program says them",
                *editorLine, "accessories-dictionary"));
}

}  // namespace cliptalk
