#include "ui/GuiHost.h"

#include "app/ProgramStart.h"

namespace zax {

ProgramOpen GuiHost::openProgram(const std::string& file, const std::string& directory) {
  return programOpenOf(shell_.openWithResult(file, directory, ShowStyle::maximised));
}

}  // namespace zax
