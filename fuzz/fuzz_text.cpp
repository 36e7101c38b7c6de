// The text converter: any bytes typed or read as UTF-8 become Windows-1252,
// and Windows-1252 goes to UTF-8 and back unchanged.

#include <array>

#include "base/Text.h"
#include "fuzz/FuzzSupport.h"

namespace {

using zax::fuzz::check;

// The five bytes Windows-1252 leaves undefined come back as "?".
bool isUndefined(unsigned char b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

std::array<std::size_t, 128> asciiCounts(std::string_view text) {
  std::array<std::size_t, 128> counts{};
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 128) ++counts[static_cast<unsigned char>(c)];
  }
  return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes = zax::fuzz::bytesOf(data, size);

  const std::string cp1252 = zax::utf8ToCp1252(bytes);
  check(cp1252.size() <= bytes.size(), "a character never takes more than its bytes");
  // Every ASCII byte comes through as itself, and no other byte turns into
  // one but "?": an overlong form cannot smuggle in a "." or a "/".
  auto in = asciiCounts(bytes);
  auto out = asciiCounts(cp1252);
  in['?'] = out['?'] = 0;
  check(in == out, "ASCII in equals ASCII out, \"?\" aside");

  const std::string back = zax::utf8ToCp1252(zax::cp1252ToUtf8(bytes));
  check(back.size() == bytes.size(), "Windows-1252 round trip keeps the length");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    check(back[i] == (isUndefined(b) ? '?' : bytes[i]), "Windows-1252 round trip");
  }

  // Upper and lower case are one table read both ways.
  for (const char c : bytes) {
    check(zax::lowerChar(zax::upperChar(c)) == zax::lowerChar(c), "upper then lower");
    check(zax::upperChar(zax::lowerChar(c)) == zax::upperChar(c), "lower then upper");
  }
  return 0;
}
