#pragma once
// Opening the program's help, as the main menu's Help button and the chat
// window's Contents (F1) do.

#include "base/DataFiles.h"
#include "platform/Music.h"
#include "platform/Shell.h"

namespace zax {

/// The help file, looked up without regard to case among the installed
/// assets only: a page makes the viewer read what it names, and the data
/// folder holds files others may have sent.
inline constexpr const char* kHelpFileName = "OMNIZAX.HLP";
/// The tune that opens the help.
inline constexpr const char* kHelpMusic = "zax3.mid";

/// Plays "zax3.mid", then has the shell open the installed "OMNIZAX.HLP"
/// in the folder that holds it. Failures are passed over (the shell
/// reports its own).
void openHelp(Music& music, Shell& shell, const DataFolders& folders);

}  // namespace zax
