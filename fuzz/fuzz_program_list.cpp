// PROGRAMS.DAT: any file is read as fields without harm, every record the
// build would write reads back as the same two fields, and every path splits
// into a folder and a file that make it up again.
//
// Input: the file's bytes.

#include <vector>

#include "fuzz/FuzzSupport.h"
#include "launcher/ProgramDatabaseBuild.h"
#include "launcher/ProgramDatabaseFile.h"

namespace {

using zax::fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes = zax::fuzz::bytesOf(data, size);
  const std::vector<std::string> fields = zax::readProgramFields(bytes);

  // Read fields paired up as records, written as the build writes them, read
  // back: the same fields in the same order, a lone last one left out.
  std::vector<zax::ProgramRecord> records;
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    records.push_back({fields[i], fields[i + 1]});
  }
  const auto readBack = zax::readProgramFields(zax::programDatabaseText(records));
  check(readBack.size() == 2 * records.size(), "each written record reads back as two fields");
  for (std::size_t i = 0; i < records.size(); ++i) {
    check(readBack[2 * i] == records[i].displayName, "a written name reads back");
    check(readBack[2 * i + 1] == records[i].shortcutPath, "a written path reads back");
  }

  for (const auto& field : fields) {
    const zax::SplitPath split = zax::splitProgramPath(field);
    check(split.directory + split.file == field, "a split path makes up the path again");
    zax::isLeftOutByPath(field);
  }
  return 0;
}
