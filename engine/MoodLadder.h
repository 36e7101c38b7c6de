#pragma once
// A mood ladder: the replies and deeds of one counter, rung by rung. A rule
// raises its counter and then walks the ladder with the new value; every rung
// whose range holds the value takes its turn, in the ladder's order.

#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/Press.h"

namespace zax {

/// Upper end of a rung that holds for every value from its lower end on.
inline constexpr long kAndUp = std::numeric_limits<long>::max();

/// One rung: what happens when the counter's new value lies in [from, to].
struct Rung {
  long from = 0;
  long to = 0;
  /// Appended segment; "{WORD}" and "{NAME}" are filled in, "" for none.
  std::string_view reply;
  /// An irregular deed after the reply (an outburst, say), or nullptr.
  void (*then)(Press&) = nullptr;
  /// remarkTopic set, "" for none.
  std::string_view remarkKey = {};
  /// A message box that only shows; the conversation goes on.
  std::string_view box = {};
  /// The message of a limit that ends the program.
  std::string_view ending = {};
};

/// The reply with "{WORD}" replaced by word and "{NAME}" by name.
std::string fillIn(std::string_view reply, std::string_view word, std::string_view name);

/// Runs every rung that holds `value`, in order, filling "{WORD}" with word
/// and "{NAME}" with the user's name; stops at once when the program ends.
void climbLadder(Press& press, std::span<const Rung> ladder, long value,
                 std::string_view word = {});

}  // namespace zax
