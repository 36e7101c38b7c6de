#pragma once
// The person file BASE.ZAX: 15 lines ended by CR LF in Windows-1252, the
// signature, a fixed mark, the name, the gender, ten counters and the
// favourite topic. Saved from the File menu and on exit, loaded from the File
// menu and from the main menu.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "persons/Person.h"
#include "persons/PersonContext.h"

namespace zax {

/// Line 1 of every person file; the writer and both readers use it.
inline constexpr std::string_view kPersonFileSignature =
    "Omni ZAX Version 5 Copyright 1997 by Dorian Quillfeather.";
/// Line 2 of every person file; never checked.
inline constexpr std::string_view kPersonFileMark = "--Omni ZAX SAVE PERSON FILE";
/// The open-file dialog's filter.
inline constexpr std::string_view kPersonFileFilter = "Omni ZAX Files (*.ZAX)|*.ZAX";
/// The open-file dialog's title: what it is for, as the buttons that open it say.
inline constexpr std::string_view kPersonFileTitle = "Load Person";
/// The longest file base (UTF-8 bytes on disk) a person file is written under.
inline constexpr std::size_t kMaxFileBaseBytes = 200;

/// The file's 15 lines, each ended by CR LF; an empty gender is written as "M".
std::string personFileText(const Person& person);

/// Whether `fileBase` (Windows-1252) names a file in the working folder and
/// nothing else: not empty, at most kMaxFileBaseBytes on disk, and without a
/// slash, a backslash, ".." or a control character.
bool isSafeFileBase(std::string_view fileBase);

/// Writes `fileBase`.ZAX in `folder` with replaceFileBytes, so the old file
/// stays untouched when anything fails. The error when the file could not
/// be written, or invalid_argument when the name is not safe.
[[nodiscard]] std::error_code writePersonFile(const std::filesystem::path& folder,
                                              std::string_view fileBase, const Person& person);

/// Who saves: the File menu or the exit of the chat window.
enum class SaveCaller { menu, exit };

/// Saves the person in memory as the chat's fileName.ZAX and shows the caller's
/// messages: the saved message with the summary, or the failure message
/// (the exit then sums the person up as not saved). Whether it was written.
bool savePerson(PersonContext& context, SaveCaller caller);

/// Who loads: the chat window's File menu compares the signature exactly,
/// the main menu after upper-casing and trimming both.
enum class LoadCaller { chatMenu, mainMenu };

enum class LoadStatus {
  loaded,
  nothingChosen,  ///< a path shorter than 4 characters (a cancelled dialog)
  notPersonFile,  ///< line 1 is not the signature
  unreadable,     ///< the file could not be read or ends early
};

/// What reading one file found.
struct PersonFileRead {
  LoadStatus status = LoadStatus::unreadable;
  Person person;        ///< complete only when loaded
  int errorNumber = 0;  ///< for an unreadable file: what failed
  int errorLine = 0;    ///< for an unreadable file: the line it failed on, 0 when none
};

/// Reads `file` and checks its signature as `caller` does. Shows nothing.
PersonFileRead readPersonFile(const std::filesystem::path& file, LoadCaller caller);

/// The message shown for a file that cannot be read.
std::string loadErrorMessage(int number, int line);

/// Asks `choosePath` for a file (Windows-1252, relative to the working folder)
/// until it names one ending in ZAX, reads it and, when it is a person file,
/// puts the person into the state and both name labels. A file that cannot
/// be read or is no person file gets its message; the person in memory stays.
LoadStatus loadPerson(PersonContext& context, LoadCaller caller,
                      const std::function<std::string()>& choosePath);

/// loadPerson with the open-file dialog choosing the file.
LoadStatus loadPerson(PersonContext& context, LoadCaller caller);

}  // namespace zax
