#pragma once
// A process's line in /proc: /proc/PID/stat past its command name.

#include <string>

namespace zax {

/// The fields of the stat file at `path` (/proc/PID/stat or
/// /proc/self/stat) that follow the command name, starting with the state
/// (field 3); empty when the file cannot be read. The name in field 2 may
/// hold blanks and parentheses, so the fields are counted from its last ")".
std::string procStatFieldsAfterName(const std::string& path);

}  // namespace zax
