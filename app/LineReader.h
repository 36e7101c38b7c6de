// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Where the console's typed lines come from: a stream (a pipe, a file), or
// a terminal with line editing.

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace zax {

class LineReader {
 public:
  virtual ~LineReader() = default;
  /// The next line (UTF-8, without its end), or nothing at the end of
  /// input. `prompt` is shown first unless it is empty; a line read with
  /// `remember` goes into the history, where there is one.
  virtual std::optional<std::string> readLine(std::string_view prompt, bool remember) = 0;
};

/// Lines of a stream, as they come: no editing and no history. Bytes past
/// `limit` in a line are read and dropped, so an endless line cannot fill
/// the memory.
class StreamLineReader final : public LineReader {
 public:
  StreamLineReader(std::istream& in, std::ostream& out, std::size_t limit);
  std::optional<std::string> readLine(std::string_view prompt, bool remember) override;

 private:
  std::istream& in_;
  std::ostream& out_;
  std::size_t limit_;
};

}  // namespace zax
