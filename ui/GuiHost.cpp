#include "ui/GuiHost.h"

#include <iostream>

#include "app/ProgramStart.h"

namespace zax {

ProgramOpen GuiHost::openProgram(const std::string& file, const std::string& directory) {
  const ProgramOpen opened =
      programOpenOf(shell_.openWithResult(file, directory, ShowStyle::maximised));
  if (opened == ProgramOpen::attempted && programStarted_) programStarted_();
  return opened;
}

void GuiHost::fileNotWritten(const std::filesystem::path& file, const std::error_code& error) {
  if (const auto notice = unwritten_.firstNotice(file, error)) std::cerr << *notice << std::endl;
}

}  // namespace zax
