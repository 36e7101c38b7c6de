#include "base/CommaFields.h"

#include "base/Text.h"

namespace zax {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string readCommaField(std::string_view bytes, std::size_t& at) {
  const std::size_t n = bytes.size();
  std::size_t i = at;
  std::string field;
  if (i < n && bytes[i] == '"') {
    ++i;
    while (i < n) {
      if (bytes[i] == '"') {
        if (i + 1 < n && bytes[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      field += bytes[i++];
    }
    while (i < n && bytes[i] != ',' && !isLineEnd(bytes[i])) ++i;
  } else {
    const std::size_t start = i;
    while (i < n && bytes[i] != ',' && !isLineEnd(bytes[i])) ++i;
    field = trim(bytes.substr(start, i - start));
  }
  if (i < n && bytes[i] == ',') ++i;
  at = i;
  return field;
}

std::string firstCommaField(std::string_view line) {
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos) return {};
  return readCommaField(line, at);
}

}  // namespace zax
