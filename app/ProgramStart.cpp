#include "app/ProgramStart.h"

#include <iostream>

namespace zax {
namespace {

// Starting programs arrives with the program database; until then a start
// is reported as failed.
class NoProgramShell final : public Shell {
 public:
  bool open(const std::string& file, const std::string&, ShowStyle) override {
    std::cerr << "omnizax: cannot start " << file << ": starting programs is not available\n";
    return false;
  }
};

}  // namespace

std::unique_ptr<Shell> makeProgramShell() { return std::make_unique<NoProgramShell>(); }

}  // namespace zax
