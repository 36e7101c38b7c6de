#pragma once
// The speech program, as the rest of the program deals with it: its parts
// are found in PROGRAMS.DAT by a word of their names and started through the
// shell, and at the end it is closed with keystrokes, typed only into its
// own windows.

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/Shell.h"
#include "platform/WindowControl.h"

namespace zax {

/// The words that find the speech program and its dictionary editor.
inline constexpr std::string_view kSpeechProgramWord = "CLIP&TALK";
inline constexpr std::string_view kDictionaryEditorWord = "DICTIONARY EDITOR";

/// The class in WM_CLASS of our speech program's windows (Qt takes it from
/// the application's name), which tells them from look-alikes however the
/// speech program was started.
inline constexpr std::string_view kSpeechProgramWindowClass = "Clip&Talk";

/// Starts the part of the speech program whose PROGRAMS.DAT record (in
/// `folder`) is the first named with `word`, shown normally. The process
/// started (0 when the shell cannot tell); nothing when no record holds the
/// word or the start failed.
std::optional<TaskId> openSpeechProgramPart(Shell& shell, const std::filesystem::path& folder,
                                            std::string_view word);

/// Whether the PROGRAMS.DAT path `shortcut` is the menu entry our speech
/// program's installer writes (its file kProgramEntryFile).
bool isOwnSpeechProgramEntry(std::string_view shortcut);

/// Starts our own speech program: the first PROGRAMS.DAT record named with
/// kSpeechProgramWord, when it is our speech program's menu entry (any
/// other program named so is left alone), minimised without the focus so
/// that it covers nothing. As openSpeechProgramPart otherwise.
std::optional<TaskId> startOwnSpeechProgram(Shell& shell, const std::filesystem::path& folder);

/// The first step of closing the speech program: its window to the front,
/// then its freeware reminder when one is up, each found by its exact title
/// among the windows of the speech program alone: those of `started` (the
/// process openSpeechProgramPart started; 0 for none) and those of its
/// window class. The last of them brought forward; nothing when the speech
/// program shows no window.
std::optional<WindowId> bringSpeechProgramForward(WindowControl& windows, TaskId started);

/// The last step: Enter and then Alt+F4 typed into the window in front, as
/// long as that is still the speech program's `window`; nothing is typed
/// without one.
void closeSpeechProgram(WindowControl& windows, std::optional<WindowId> window);

}  // namespace zax
