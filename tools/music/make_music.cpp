// Writes our three pieces of music as Standard MIDI Files into a folder.
//
//   make_music FOLDER

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "MidiScore.h"
#include "Pieces.h"

namespace fs = std::filesystem;

namespace {

// Written beside the target and renamed, so a build never sees half a file.
bool writeWhole(const fs::path& target, const std::string& bytes) {
  const fs::path temporary = target.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_music FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code error;
  fs::create_directories(folder, error);
  for (const auto& piece : zax::music::allPieces()) {
    try {
      if (!writeWhole(folder / piece.fileName, zax::music::standardMidiFile(piece))) {
        std::cerr << "make_music: cannot write " << (folder / piece.fileName).string() << '\n';
        return 1;
      }
    } catch (const zax::music::ScoreError& bad) {
      std::cerr << "make_music: " << piece.fileName << ": " << bad.what() << '\n';
      return 1;
    }
  }
  return 0;
}
