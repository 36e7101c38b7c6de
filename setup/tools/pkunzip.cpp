// pkunzip: unpacks the zip archive named on the command line into the
// current folder, as the first-run setup runs it ("Pkunzip Clntk200.zip").
// The name is matched without regard to case. Entries that are not plain
// files or folders inside this folder are refused; an archive that is not a
// zip, is damaged, holds nothing or is too large ends the unpacking.
//
// Entry names are shown printable(): the archive's maker chose them.
//
// Exit status: 0 everything unpacked, 1 something refused or the unpacking
// failed (each with a line on standard error), 2 usage.

#include <cstdio>
#include <filesystem>

#include "base/DataFiles.h"
#include "setup/Unpack.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pkunzip ARCHIVE\n");
    return 2;
  }
  const std::filesystem::path archive = zax::findFileNoCase(".", argv[1]);
  if (!std::filesystem::is_regular_file(archive)) {
    std::fprintf(stderr, "pkunzip: %s: no such archive\n", zax::printable(argv[1]).c_str());
    return 1;
  }
  const zax::UnpackResult result = zax::unpackHere(archive);
  for (const auto& name : result.written) {
    std::printf("  inflating: %s\n", zax::printable(name).c_str());
  }
  for (const auto& entry : result.refused) {
    std::fprintf(stderr, "pkunzip: %s: refused, %s\n", zax::printable(entry.name).c_str(),
                 entry.reason.c_str());
  }
  if (!result.error.empty()) {
    std::fprintf(stderr, "pkunzip: %s: %s\n", zax::printable(archive.filename().string()).c_str(),
                 result.error.c_str());
  }
  return result.ok() ? 0 : 1;
}
