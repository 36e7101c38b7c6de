// The program walk alone, as bench_walk.sh times it against find: walks each
// folder named on the command line and prints how many shortcuts it found.

#include <iostream>

#include "base/Dialogs.h"
#include "base/Text.h"
#include "launcher/LinuxFolderLister.h"
#include "launcher/ProgramScan.h"

namespace {

// Unreadable folders are counted, not shown: the timing is what matters here.
class CountingDialogs final : public zax::Dialogs {
 public:
  zax::Answer messageBox(std::string_view, std::string_view, zax::Buttons, zax::Icon) override {
    ++messages;
    return zax::Answer::ok;
  }
  std::optional<std::string> inputBox(std::string_view, std::string_view,
                                      std::string_view) override {
    return std::nullopt;
  }
  std::string openFile(std::string_view, std::string_view) override { return ""; }
  void beep() override {}

  int messages = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bench_walk ROOT...\n";
    return 2;
  }
  zax::LinuxFolderLister lister;
  CountingDialogs dialogs;
  std::size_t folders = 0;
  zax::ProgramScan scan(lister, dialogs, [&](const zax::ScanProgress&) { ++folders; });
  for (int i = 1; i < argc; ++i) scan.scanRoot(argv[i]);
  std::cout << scan.found().size() << " shortcuts in " << folders << " folders";
  if (dialogs.messages > 0) std::cout << ", " << dialogs.messages << " unreadable";
  std::cout << '\n';
  return 0;
}
