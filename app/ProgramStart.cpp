#include "app/ProgramStart.h"

#include "platform/LinuxShell.h"

namespace zax {

std::unique_ptr<Shell> makeProgramShell() { return std::make_unique<LinuxShell>(); }

ProgramOpen programOpenOf(OpenResult result) {
  return result == OpenResult::noTerminal ? ProgramOpen::noTerminal : ProgramOpen::attempted;
}

}  // namespace zax
