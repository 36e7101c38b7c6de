/*
 * Walks a ladder for one counter value: a rung holding it replies, acts, sets the topic, shows its
 * box and ends the program, in that order.
 */
#include "engine/MoodLadder.h"

namespace zax {
namespace {

void replaceAll(std::string& text, std::string_view mark, std::string_view by) {
  // Searching on behind the inserted text keeps a replacement that contains the mark from being
  // replaced endlessly.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
    text.replace(at, mark.size(), by);
  }
}

}  // namespace

std::string fillIn(std::string_view reply, std::string_view word, std::string_view name) {
  std::string text(reply);
  replaceAll(text, "{WORD}", word);
  replaceAll(text, "{NAME}", name);
  return text;
}

void climbLadder(Press& press, std::span<const Rung> ladder, long value, std::string_view word) {
  for (const Rung& rung : ladder) {
    // Skips rather than stops, because ranges may overlap and need not be sorted.
    if (value < rung.from || value > rung.to) continue;
    if (!rung.reply.empty()) press.append(fillIn(rung.reply, word, press.userName));
    if (rung.then) {
      rung.then(press);
      if (press.programEnds) return;
    }
    if (!rung.remarkKey.empty()) press.state.remarkTopic = rung.remarkKey;
    if (!rung.box.empty()) press.host.messageBox(rung.box);
    if (!rung.ending.empty()) {
      press.endProgram(std::string(rung.ending));
      return;
    }
  }
}

}  // namespace zax
