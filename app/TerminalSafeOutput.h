// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// What the program writes on standard output and standard error, with every
// control character shown as an escape (see base/TerminalText.h). Replies,
// learned facts, person names and program paths come from files anyone may
// have sent the user; an escape sequence among them would drive the
// terminal that shows them, now or when a saved transcript is shown later,
// so both streams pass through one filter, on a terminal and through a
// pipe alike. A text without control characters passes byte for byte.

#include <streambuf>
#include <string>
#include <string_view>

namespace zax {

/// Passes what is written on to `target` as terminalSafe() shows it, line
/// ends and tabs kept. A character split between two writes is held until
/// its rest comes; a flush lets go of what is held, escaped.
class TerminalSafeBuffer final : public std::streambuf {
 public:
  explicit TerminalSafeBuffer(std::streambuf* target) : target_(target) {}
  ~TerminalSafeBuffer() override;
  TerminalSafeBuffer(const TerminalSafeBuffer&) = delete;
  TerminalSafeBuffer& operator=(const TerminalSafeBuffer&) = delete;

  std::streambuf* target() const { return target_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  /// Writes `bytes` after what is held, shown safely, and holds a
  /// character cut short at their end; false when the target fails.
  bool pass(std::string_view bytes);
  /// Writes what is held, escaped: the rest of its character will not come.
  bool letGoOfHeld();
  /// Writes `text` to the target as terminalSafe() shows it.
  bool show(std::string_view text);

  std::streambuf* target_;
  std::string held_;
};

/// For its life, std::cout and std::cerr each write through a
/// TerminalSafeBuffer; their own buffers come back at its end.
class TerminalSafeStandardStreams {
 public:
  TerminalSafeStandardStreams();
  ~TerminalSafeStandardStreams();
  TerminalSafeStandardStreams(const TerminalSafeStandardStreams&) = delete;
  TerminalSafeStandardStreams& operator=(const TerminalSafeStandardStreams&) = delete;

 private:
  TerminalSafeBuffer out_;
  TerminalSafeBuffer err_;
};

}  // namespace zax
