#include "platform/ProcStat.h"

#include <cstdint>
#include <system_error>

#include "base/TextFiles.h"

namespace zax {

std::string procStatFieldsAfterName(const std::string& path) {
  // A stat line is a few hundred bytes; /proc files give their size as 0.
  constexpr std::uint64_t kStatLimit = 4096;
  std::error_code error;
  const auto text = readFilePrefix(path, kStatLimit, error);
  if (!text) return {};
  const auto nameEnd = text->rfind(')');
  if (nameEnd == std::string::npos || nameEnd + 2 >= text->size()) return {};
  return text->substr(nameEnd + 2);
}

}  // namespace zax
