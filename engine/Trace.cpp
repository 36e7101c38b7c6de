/*
 * Keeps a log of sentences and, under the newest one, the rules that fired as "pass name" strings,
 * which a query later compares whole.
 */
#include "engine/Trace.h"

namespace zax {

void Trace::beginSentence(std::string_view text) { sentences_.push_back({std::string(text), {}}); }

void Trace::fired(std::string_view pass, int number) {
  fired(pass, std::string_view(std::to_string(number)));
}

void Trace::fired(std::string_view pass, std::string_view name) {
  // back() on an empty vector is undefined, so a rule fired before any sentence opens a record
  // with empty text.
  if (sentences_.empty()) beginSentence("");
  std::string rule(pass);
  rule += ' ';
  rule += name;
  sentences_.back().rules.push_back(std::move(rule));
}

bool Trace::hasFired(std::string_view rule) const {
  for (const auto& sentence : sentences_) {
    for (const auto& fired : sentence.rules) {
      if (fired == rule) return true;
    }
  }
  return false;
}

}  // namespace zax
