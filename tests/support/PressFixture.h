#pragma once
// One press in progress, for testing a rule group on its own: the engine's
// fakes, a Press with the user BOB (male, all counters 0), and a helper that
// runs a rule on a sentence.

#include <string>

#include "engine/KnowledgeLookup.h"
#include "engine/Press.h"
#include "support/EngineFixture.h"

namespace zax::test {

class PressFixture : public EngineFixture {
 protected:
  PressFixture() {
    p.userName = "BOB";
    p.work.gender = "M";
  }

  /// Runs `rule` on `sentence` with the reply buffer `reply`; R afterwards.
  std::string say(void (*rule)(Press&), std::string sentence, std::string reply = "@") {
    p.sentence = std::move(sentence);
    p.reply = std::move(reply);
    rule(p);
    return p.reply;
  }

  KnowledgeLookup knowledge;
  Press p{state, host, chat, random, clock, engine.config(), knowledge, &trace};
};

}  // namespace zax::test
