#pragma once
// The Exec= command line of a desktop entry, taken apart into the program
// and its arguments the way a desktop starts it: no shell in between.

#include <string>
#include <string_view>
#include <vector>

namespace zax {

struct ExecLine {
  std::vector<std::string> arguments;  ///< the program first; empty on an error
  std::string error;                   ///< why the line cannot be run; "" when it can

  bool valid() const { return error.empty(); }
};

/// Splits an Exec= value (its string escapes already undone) into arguments:
/// blanks separate them, double quotes group them with \" \` \$ \\ as escapes
/// inside, "%%" stands for "%", and the field codes (files, URLs, icon, name,
/// entry location, and the deprecated ones) are removed, since the program is
/// started with no files. An argument that held nothing but field codes goes
/// away. An unknown field code or an unclosed quote makes the line invalid.
ExecLine parseExecLine(std::string_view exec);

}  // namespace zax
