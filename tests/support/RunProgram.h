#pragma once
// Runs the omnizax program on a script of input lines.

#include <sys/wait.h>
#include <cstdlib>
#include <string>

#include "support/TempFolder.h"

namespace zax::test {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

/// Runs `omnizax ARGS` with `input` on standard input, in the folder `folder`
/// (also its data folder unless ARGS names one).
inline ProgramRun runProgram(const TempFolder& folder, const std::string& args,
                             const std::string& input) {
  folder.write("input.txt", input);
  const std::string command = "cd '" + folder.path().string() + "' && '" OMNIZAX_BINARY "' " +
                              args + " < input.txt > out.txt 2> err.txt";
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = folder.read("out.txt");
  run.err = folder.read("err.txt");
  return run;
}

}  // namespace zax::test
