#include "persons/PersonFile.h"

#include <array>
#include <cstdint>

#include "base/Text.h"
#include "base/TextFiles.h"
#include "persons/PersonSummary.h"

namespace zax {
namespace {

constexpr int kPersonFileLines = 15;
// No value of a person file comes near this; a longer line is not one of ours.
constexpr std::size_t kMaxLineBytes = 4096;
// How much of a person file is read: its lines with their line ends fit,
// and a longer line fails wherever the file is cut, so this start decides
// every file as the whole of it would.
constexpr std::uint64_t kPersonFileReadLimit = 64 * 1024;
static_assert(kPersonFileLines * (kMaxLineBytes + 1) <= kPersonFileReadLimit);

// Numbers of the load failures, shown in the error message.
constexpr int kErrorFileNotFound = 53;
constexpr int kErrorReadFailed = 57;
constexpr int kErrorPastEndOfFile = 62;

constexpr std::string_view kMenuSaveFailed =
    "The file could not be saved.  Please make sure your name only contains letters and/or "
    "numbers, no symbols.";
constexpr std::string_view kExitSaveFailed =
    "An error has occured.  File may have not been saved or may have been saved incorrectly.  "
    "Make sure your name doesn't contain any symbols, only alpha-numeric characters.";
constexpr std::string_view kWrongFileType = "This is not a Omni ZAX file!";
constexpr std::string_view kWrongSignature =
    "This is not a Omni ZAX file!  I hope you didn't modify my files from a text editor.";

// Names inside the program are Windows-1252; the file system's are UTF-8.
std::filesystem::path onDisk(std::string_view cp1252Name) {
  return std::filesystem::path(cp1252ToUtf8(cp1252Name));
}

bool isControlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

enum class LineRead { ok, endOfFile, failed };

// The next line of `rest`, without its CR LF (or bare LF). A line longer
// than any value fails.
LineRead readLine(std::string_view& rest, std::string& line) {
  if (rest.empty()) return LineRead::endOfFile;
  const std::size_t end = rest.find('\n');
  const std::string_view text = rest.substr(0, end);
  if (text.size() > kMaxLineBytes) return LineRead::failed;
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  line.assign(text);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineRead::ok;
}

PersonFileRead failure(int number, int line) {
  PersonFileRead read;
  read.status = LoadStatus::unreadable;
  read.errorNumber = number;
  read.errorLine = line;
  return read;
}

bool signatureMatches(const std::string& line, LoadCaller caller) {
  if (caller == LoadCaller::chatMenu) return line == kPersonFileSignature;
  return upperTrim(line) == upperTrim(kPersonFileSignature);
}

bool endsInZax(std::string_view path) { return toUpper(path.substr(path.size() - 3)) == "ZAX"; }

}  // namespace

std::string personFileText(const Person& person) {
  std::string text;
  const auto line = [&text](std::string_view value) {
    text += value;
    text += "\r\n";
  };
  line(kPersonFileSignature);
  line(kPersonFileMark);
  line(person.name);
  line(effectiveGender(person.gender));
  for (const auto& counter : kMoodCounters) line(numberText(person.*counter.value));
  line(person.favouriteTopic);
  return text;
}

bool isSafeFileBase(std::string_view fileBase) {
  if (fileBase.empty() || cp1252ToUtf8(fileBase).size() > kMaxFileBaseBytes) return false;
  if (fileBase.find("..") != std::string_view::npos) return false;
  for (const char c : fileBase) {
    if (c == '/' || c == '\\' || isControlCharacter(c)) return false;
  }
  return true;
}

std::error_code writePersonFile(const std::filesystem::path& folder, std::string_view fileBase,
                                const Person& person) {
  if (!isSafeFileBase(fileBase)) return std::make_error_code(std::errc::invalid_argument);
  const std::filesystem::path target = folder / onDisk(std::string(fileBase) + ".ZAX");
  return replaceFileBytes(target, personFileText(person));
}

bool savePerson(PersonContext& context, SaveCaller caller) {
  const Person person = personInMemory(context.state, context.chat.personName);
  const std::string& fileBase = context.chat.fileName;
  const bool written = !writePersonFile(context.folder, fileBase, person);
  if (caller == SaveCaller::menu) {
    context.dialogs.messageBox(
        written ? savedMessage(fileBase, personSummary(person, SummaryForm::menu))
                : std::string(kMenuSaveFailed));
    return written;
  }
  // On exit the summary follows either way; after a failed save it must not
  // claim that the file was saved.
  if (!written) context.dialogs.messageBox(kExitSaveFailed);
  const std::string summary = personSummary(person, SummaryForm::exit);
  context.dialogs.messageBox(written ? savedMessage(fileBase, summary) : erasingMessage(summary));
  return written;
}

PersonFileRead readPersonFile(const std::filesystem::path& file, LoadCaller caller) {
  std::error_code error;
  const auto bytes = readFilePrefix(file, kPersonFileReadLimit, error);
  if (!bytes) {
    // A name that opens but holds no readable file (a folder, a FIFO, a
    // device) fails on its first line, as a folder always has.
    if (isNotPlainFile(error)) return failure(kErrorReadFailed, 1);
    return failure(kErrorFileNotFound, 0);
  }
  std::string_view rest = *bytes;
  std::array<std::string, kPersonFileLines> lines;
  for (int number = 1; number <= kPersonFileLines; ++number) {
    std::string& line = lines[static_cast<std::size_t>(number - 1)];
    switch (readLine(rest, line)) {
      case LineRead::ok: break;
      case LineRead::endOfFile: return failure(kErrorPastEndOfFile, number);
      case LineRead::failed: return failure(kErrorReadFailed, number);
    }
  }
  PersonFileRead read;
  // The signature keeps its blanks: only the main menu forgives them.
  if (!signatureMatches(lines[0], caller)) {
    read.status = LoadStatus::notPersonFile;
    return read;
  }
  read.status = LoadStatus::loaded;
  Person& person = read.person;
  person.name = trim(lines[2]);
  person.gender = effectiveGender(trim(lines[3]));
  std::size_t index = 4;
  for (const auto& counter : kMoodCounters) person.*counter.value = numberValue(lines[index++]);
  person.favouriteTopic = trim(lines[14]);
  return read;
}

std::string loadErrorMessage(int number, int line) {
  const std::string n = std::to_string(number);
  return "An error (type " + n + ") has occured on me (SOB).  I must exit.  Please restart me.  " +
         "Please tell my programmer that error number " + n + " has occured on line " +
         std::to_string(line) + " during load person, sob, sob, goodbye.";
}

LoadStatus loadPerson(PersonContext& context, LoadCaller caller,
                      const std::function<std::string()>& choosePath) {
  for (;;) {
    const std::string path = choosePath();
    if (path.size() < 4) return LoadStatus::nothingChosen;
    if (!endsInZax(path)) {
      context.dialogs.messageBox(kWrongFileType);
      continue;
    }
    const PersonFileRead read = readPersonFile(context.folder / onDisk(path), caller);
    switch (read.status) {
      case LoadStatus::loaded:
        storePerson(context.state, read.person);
        context.chat.personName = read.person.name;
        context.chat.nameUnderInput = read.person.name;
        break;
      case LoadStatus::notPersonFile: context.dialogs.messageBox(kWrongSignature); break;
      case LoadStatus::unreadable:
        // The message still says goodbye, but the person in memory and the
        // conversation go on: a bad file must not cost the unsaved talk.
        context.dialogs.messageBox(loadErrorMessage(read.errorNumber, read.errorLine));
        break;
      case LoadStatus::nothingChosen: break;
    }
    return read.status;
  }
}

LoadStatus loadPerson(PersonContext& context, LoadCaller caller) {
  return loadPerson(context, caller, [&context] {
    return context.dialogs.openFile(kPersonFileFilter, kPersonFileTitle);
  });
}

}  // namespace zax
