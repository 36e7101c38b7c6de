#pragma once
// Starting a program that lives on by itself: its own session, no terminal
// input or output, and nobody waiting for it but a reaper, which writes down
// its end (ChildExits.h) before it collects it.

#include <cstddef>
#include <string>
#include <vector>

namespace zax {

/// A program started by spawnDetached.
struct SpawnedProcess {
  int pid = 0;        ///< its process id; 0 when it could not be started
  std::string error;  ///< the system's reason when it could not be started
};

/// Where a started program's standard error goes.
enum class ErrorOutput {
  ours,  ///< our own standard error
  kept,  ///< passed on to ours, and its last kKeptErrorBytes kept with the program's end
};

/// How much of a program's error output is kept with its end.
inline constexpr std::size_t kKeptErrorBytes = 4096;

/// Starts `arguments` (the program first, looked up on PATH when it holds no
/// "/") in `workingFolder` ("" keeps ours), with our environment and the
/// `extraEnvironment` entries ("NAME=value", replacing ours of that name).
/// Its end is written down in ourChildren() once it has ended.
SpawnedProcess spawnDetached(const std::vector<std::string>& arguments,
                             const std::string& workingFolder,
                             const std::vector<std::string>& extraEnvironment = {},
                             ErrorOutput errorOutput = ErrorOutput::ours);

}  // namespace zax
