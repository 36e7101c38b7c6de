#pragma once
// The reaper of the programs we start: one thread for each, which waits for
// the program's end, writes it down in ourChildren() and only then collects
// the program, so that its process id cannot pass to another process before
// its end is known.

#include <cstddef>
#include <string>

namespace zax {

/// Keeps the last `limit` bytes of what passes through it.
class OutputTail {
 public:
  explicit OutputTail(std::size_t limit) : limit_(limit) {}
  void add(const char* bytes, std::size_t size);
  const std::string& text() const { return text_; }

 private:
  std::size_t limit_;
  std::string text_;
};

/// Watches our child `pid`, written down as started already, until it has
/// ended; then writes down its end and collects it. `errorPipe` (-1: none)
/// is the reading end of the child's standard error: what comes through it
/// is passed on to our standard error and its last kKeptErrorBytes kept
/// with the end. Takes over `errorPipe`.
void reapWhenEnded(int pid, int errorPipe);

}  // namespace zax
