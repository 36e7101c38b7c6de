#pragma once
// The console's menu: lines that begin with "/".

#include <string_view>

namespace zax {

class ConsoleSession;

/// Runs the menu command `line` (it begins with "/").
void runConsoleCommand(ConsoleSession& session, std::string_view line);

}  // namespace zax
