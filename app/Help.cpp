#include "app/Help.h"

#include "base/Text.h"

namespace zax {

void openHelp(Music& music, Shell& shell, const DataFolders& folders) {
  music.playMusic(kHelpMusic);
  const auto file = findAsset(folders, kHelpFileName);
  // Not found anywhere: the shell is still asked, in the working folder, and
  // tells why it cannot open it.
  const auto folder = file ? file->parent_path() : folders.working;
  const auto name = file ? file->filename().string() : std::string(kHelpFileName);
  shell.open(utf8ToCp1252(name), utf8ToCp1252(folder.string()), ShowStyle::normal);
}

}  // namespace zax
