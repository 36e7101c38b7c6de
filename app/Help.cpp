#include "app/Help.h"

#include "base/Text.h"

namespace zax {

void openHelp(Music& music, Shell& shell, const DataFolders& folders) {
  music.playMusic(kHelpMusic);
  const auto file = findInstalledAsset(folders, kHelpFileName);
  // Not installed: the shell is still asked, where the help belongs, and
  // tells why it cannot open it.
  if (!file && folders.assets.empty()) return;
  const auto folder = file ? file->parent_path() : folders.assets.front();
  const auto name = file ? file->filename().string() : std::string(kHelpFileName);
  shell.open(utf8ToCp1252(name), utf8ToCp1252(folder.string()), ShowStyle::normal);
}

}  // namespace zax
