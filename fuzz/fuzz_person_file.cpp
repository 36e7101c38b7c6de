// The person file: any file a user may pick is read without harm, a person
// read is written and read back unchanged, and a name from the file that is
// let through as a file name never writes outside the working folder.
//
// Input: the file's bytes.

#include "fuzz/FuzzSupport.h"
#include "persons/PersonFile.h"

namespace {

using zax::fuzz::check;

bool samePerson(const zax::Person& a, const zax::Person& b) {
  return a.name == b.name && a.gender == b.gender && a.favouriteTopic == b.favouriteTopic &&
         static_cast<const zax::MoodCounters&>(a) == static_cast<const zax::MoodCounters&>(b);
}

// Names in the folder around the working folder: the working folder alone.
bool onlyTheWorkingFolderBeside(const std::filesystem::path& sandbox) {
  std::size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sandbox)) {
    if (entry.path().filename() != "work") return false;
    ++entries;
  }
  return entries == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes = zax::fuzz::bytesOf(data, size);
  const auto sandbox = zax::fuzz::scratchFolder() / "sandbox";
  const auto work = sandbox / "work";
  std::filesystem::remove_all(sandbox);
  std::filesystem::create_directories(work);
  zax::fuzz::writeFile(work / "PICKED.ZAX", bytes);

  for (const auto caller : {zax::LoadCaller::chatMenu, zax::LoadCaller::mainMenu}) {
    const zax::PersonFileRead read = zax::readPersonFile(work / "PICKED.ZAX", caller);
    if (read.status != zax::LoadStatus::loaded) continue;

    // Saved again and loaded, the person is the same.
    zax::fuzz::writeFile(work / "AGAIN.ZAX", zax::personFileText(read.person));
    const zax::PersonFileRead again = zax::readPersonFile(work / "AGAIN.ZAX", caller);
    check(again.status == zax::LoadStatus::loaded, "a saved person loads");
    check(samePerson(read.person, again.person), "a saved person loads unchanged");

    // The name, taken as the file base to save under, stays in the folder.
    const std::string& base = read.person.name;
    if (zax::isSafeFileBase(base)) {
      check(!zax::writePersonFile(work, base, read.person), "a safe name can be saved");
    } else {
      check(zax::writePersonFile(work, base, read.person) == std::errc::invalid_argument,
            "an unsafe name is refused");
    }
    check(onlyTheWorkingFolderBeside(sandbox), "nothing is written outside the working folder");
  }
  return 0;
}
