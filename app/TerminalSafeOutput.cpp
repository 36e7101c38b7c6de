// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "app/TerminalSafeOutput.h"

#include <iostream>
#include <utility>

#include "base/TerminalText.h"
#include "base/Utf8.h"

namespace zax {
namespace {

// A UTF-8 character takes at most four bytes: only the last three of a
// write can be the start of one cut short.
constexpr std::size_t kLongestUnfinished = 3;

// How many bytes at the end of `bytes` start a character whose rest may
// still come.
std::size_t unfinishedTail(std::string_view bytes) {
  for (std::size_t tail = 1; tail <= kLongestUnfinished && tail <= bytes.size(); ++tail) {
    if (isUnfinishedUtf8(bytes.substr(bytes.size() - tail))) return tail;
  }
  return 0;
}

}  // namespace

TerminalSafeBuffer::~TerminalSafeBuffer() { letGoOfHeld(); }

bool TerminalSafeBuffer::pass(std::string_view bytes) {
  std::string text = std::exchange(held_, {});
  text.append(bytes);
  const std::size_t tail = unfinishedTail(text);
  held_.assign(text, text.size() - tail, tail);
  text.resize(text.size() - tail);
  return show(text);
}

bool TerminalSafeBuffer::letGoOfHeld() { return show(std::exchange(held_, {})); }

bool TerminalSafeBuffer::show(std::string_view text) {
  if (text.empty()) return true;
  const std::string shown = terminalSafe(text, LineBreaks::kept);
  const auto size = static_cast<std::streamsize>(shown.size());
  return target_->sputn(shown.data(), size) == size;
}

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return pass(std::string_view(&byte, 1)) ? c : traits_type::eof();
}

std::streamsize TerminalSafeBuffer::xsputn(const char* bytes, std::streamsize count) {
  return pass(std::string_view(bytes, static_cast<std::size_t>(count))) ? count : 0;
}

int TerminalSafeBuffer::sync() {
  if (!letGoOfHeld()) return -1;
  return target_->pubsync();
}

TerminalSafeStandardStreams::TerminalSafeStandardStreams()
    : out_(std::cout.rdbuf()), err_(std::cerr.rdbuf()) {
  std::cout.rdbuf(&out_);
  std::cerr.rdbuf(&err_);
}

TerminalSafeStandardStreams::~TerminalSafeStandardStreams() {
  std::cout.flush();
  std::cerr.flush();
  std::cout.rdbuf(out_.target());
  std::cerr.rdbuf(err_.target());
}

}  // namespace zax
