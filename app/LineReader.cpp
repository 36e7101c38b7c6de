// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "app/LineReader.h"

#include <istream>
#include <ostream>

namespace zax {

StreamLineReader::StreamLineReader(std::istream& in, std::ostream& out, std::size_t limit)
    : in_(in), out_(out), limit_(limit) {}

std::optional<std::string> StreamLineReader::readLine(std::string_view prompt, bool) {
  if (!prompt.empty()) out_ << prompt << std::flush;
  // std::getline without its appetite: the bytes past the limit are dropped.
  std::string line;
  std::streambuf* bytes = in_.rdbuf();
  bool any = false;
  for (int c = bytes->sbumpc(); c != std::char_traits<char>::eof(); c = bytes->sbumpc()) {
    any = true;
    if (c == '\n') return line;
    if (line.size() < limit_) line += static_cast<char>(c);
  }
  in_.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
  if (!any) return std::nullopt;
  return line;
}

}  // namespace zax
