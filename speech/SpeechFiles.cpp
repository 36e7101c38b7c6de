#include "SpeechFiles.h"

#include <cstdlib>
#include <system_error>

#include "knowledge/TextFiles.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

fs::path xdgFolder(const char* variable, const char* fallbackBelowHome) {
  if (const char* value = std::getenv(variable); value && *value && fs::path(value).is_absolute()) {
    return value;
  }
  return homeFolder() / fallbackBelowHome;
}


std::string entryText(const std::string& name, const std::string& comment,
                      const std::string& exec, const std::string& icon) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + name + "\n"
         "Comment=" + comment + "\n"
         "Exec=" + exec + "\n"
         "Icon=" + icon + "\n"
         "Terminal=false\n"
         "Categories=Utility;Accessibility;\n";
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

std::string execLine(const fs::path& program, const std::string& option) {
  // Inside quotes, ", `, $ and \ take a backslash, and a key file's value
  // then doubles every backslash again. A % inside quotes is taken as it is.
  std::string quoted = "\"";
  for (char c : program.string()) {
    if (c == '"' || c == '`' || c == '$') {
      quoted += '\\';
    } else if (c == '\\') {
      quoted += "\\\\\\";
    }
    quoted += c;
  }
  quoted += '"';
  return option.empty() ? quoted : quoted + " " + option;
}

std::optional<std::string> writeDesktopEntries(const fs::path& folder, const fs::path& program) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "Cannot create " + folder.string() + ": " + error.message();
  if (auto failed = writeWhole(folder / kProgramEntryFile,
                               entryText("Clip&Talk 2.0", "Speaks the text put on the clipboard",
                                         execLine(program, ""), "audio-volume-high"))) {
    return failed;
  }
  return writeWhole(folder / kEditorEntryFile,
                    entryText("Speech Dictionary Editor",
                              "Words and how the speech program says them",
                              execLine(program, "--dictionary"), "accessories-dictionary"));
}

}  // namespace cliptalk
