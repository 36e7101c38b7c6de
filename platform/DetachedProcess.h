#pragma once
// Starting a program that lives on by itself: its own session, no terminal
// input or output, and nobody waiting for it but a reaper.

#include <string>
#include <vector>

namespace zax {

/// Starts `arguments` (the program first, looked up on PATH when it holds no
/// "/") in `workingFolder` ("" keeps ours). The system's reason when the
/// program could not be started; "" when it runs.
std::string startDetached(const std::vector<std::string>& arguments,
                          const std::string& workingFolder);

}  // namespace zax
