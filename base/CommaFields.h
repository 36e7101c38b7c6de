#pragma once
// The comma-separated field rules by which the data files' quoted and
// listed values are read back: PROGRAMS.DAT's fields and the kind line of a
// knowledge record.

#include <cstddef>
#include <string>
#include <string_view>

namespace zax {

/// Reads the field that starts at `at` (blanks before it already passed
/// over) and moves `at` past it and its comma. A quoted field is taken
/// without its quotes, a doubled quote inside it being one quote, and
/// whatever stands between its closing quote and the next comma or line end
/// is dropped; an unquoted field runs to the next comma or line end, without
/// blanks at either end.
std::string readCommaField(std::string_view bytes, std::size_t& at);

/// The first field of a line, blanks before it passed over.
std::string firstCommaField(std::string_view line);

}  // namespace zax
