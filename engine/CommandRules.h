#pragma once
// Program commands (RUN ..., I WANT TO PLAY ...) and the question phrases
// (WHO IS ..., WHERE IS ...) that echo the rest of the sentence.

#include <span>
#include <string>
#include <string_view>

#include "engine/Press.h"

namespace zax {

/// Leaves the pass's reply in commandReply ("" when nothing matched); may
/// start a program from PROGRAMS.DAT through the host.
void answerCommandOrQuestion(Press& press);

/// The text the pass works on: at most two trailing control characters
/// dropped, the longer clause around the first ", " (the first on a tie),
/// and trailing punctuation swept off until none is left.
std::string commandText(std::string_view sentence);

/// A phrase that asks for a program, by its number.
struct CommandPhrase {
  int number;
  std::string_view phrase;
  std::string_view sample;  ///< a sentence in which this is the first phrase found
};

/// A question phrase and its two replies; "%" in a reply stands for the rest
/// of the text behind the phrase. A rule without reply B always gives A.
struct AskRule {
  int number;
  std::string_view phrase;
  std::string_view replyA;
  std::string_view replyB;
  std::string_view sample;
};

/// The 17 command phrases in their order, for the sample walk.
std::span<const CommandPhrase> commandPhraseTable();
/// The 20 question rules in their order, for the sample walk.
std::span<const AskRule> askRuleTable();

}  // namespace zax
