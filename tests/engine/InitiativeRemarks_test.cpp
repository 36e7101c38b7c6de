// The persona's initiative remarks and the change-of-subject lines before them.

#include "engine/InitiativeRemarks.h"

#include <gtest/gtest.h>

#include "base/Text.h"
#include "support/PressFixture.h"

namespace zax {
namespace {

using InitiativeRemarks = test::PressFixture;

TEST_F(InitiativeRemarks, TheRowIsTheDrawTimesFortySevenRoundedAndSetsItsKey) {
  struct Case {
    double r;
    const char* reply;
    const char* yesNoKey;
    const char* remarkKey;
  };
  const Case cases[] = {
      {0.0, "@@DO YOU LIKE TALKING TO ME?", "LIKEME", ""},
      {0.49 / 47, "@@DO YOU LIKE TALKING TO ME?", "LIKEME", ""},
      {1.0 / 47, "@@YOU ARE A GOOD FRIEND.", "", ""},
      {1.6 / 47, "@@AM I GOING INSANE?", "DUMB", ""},  // rounded, not cut off
      {3.0 / 47, "@@WHAT DO YOU DO FOR A LIVING?", "", "LIVING"},
      {6.0 / 47, "@@HOW IS THE WEATHER?", "", "W"},
      {29.0 / 47, "@@DO YOU LIKE TO READ BOOKS?", "", "READAGOODBOOK"},
      {32.0 / 47, "@@DO YOU PLAY COMPUTER GAMES?  I LOVE COMPUTER GAMES", "", "WHATGAMESHAVE"},
      {35.0 / 47, "@@ARE YOU STUPID?", "DUMB", ""},
      {46.0 / 47, "@@WHAT ARE YOU TALKING ABOUT?", "", ""},
      {0.999, "@@ARE YOU WEALTHY?", "SMART", ""},
  };
  for (const auto& c : cases) {
    // A remark without a key leaves the old keys alone, so a leftover LIKEME would fail the row
    // that expects none.
    state.yesNoTopic.clear();
    state.remarkTopic.clear();
    random.push(c.r);
    makeInitiativeRemark(p);
    EXPECT_EQ(state.text(Slot::passReply), c.reply) << c.r;
    EXPECT_EQ(state.yesNoTopic, c.yesNoKey) << c.r;
    EXPECT_EQ(state.remarkTopic, c.remarkKey) << c.r;
  }
}

TEST_F(InitiativeRemarks, EveryRowIsOneUpperCaseSegment) {
  for (int row = 0; row <= 47; ++row) {
    // Rounding also absorbs any tiny error in row / 47.0 x 47, so the loop reaches each row
    // exactly once.
    random.push(row / 47.0);
    makeInitiativeRemark(p);
    const std::string& reply = state.text(Slot::passReply);
    ASSERT_GT(reply.size(), 3u) << row;
    EXPECT_EQ(reply.substr(0, 2), "@@") << row;
    // An "@" starts a new output line, so one inside the text would split the remark in two.
    EXPECT_EQ(reply.find('@', 2), std::string::npos) << row;
    EXPECT_EQ(toUpper(reply), reply) << row;
  }
}

// The opening is cut where the remark row is rounded: 0.99 x 4 is 3.96 and picks opening 3, so the
// index cannot reach 4.
TEST_F(InitiativeRemarks, ARequestedChangeOfSubjectOpensTheRemarkOnce) {
  struct Case {
    double r;  // int(r x 4)
    const char* opening;
  };
  const Case cases[] = {
      {0.0, "@LET'S NOT TALK ABOUT THIS PLEASE.  UHH."},
      {0.25, "@I DON'T ENJOY TALKING ABOUT THIS.  UHH."},
      {0.5, "@PLEASE, LET'S CHANGE THE SUBJECT.  UMM."},
      {0.99, "@DO YOU REALLY ENJOY TALKING ABOUT THIS. LET'S PLEASE CHANGE THE@SUBJECT.  UMM."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opening);
    state.changeSubjectRequested = true;
    const int reseeds = random.reseeds;
    // The order of the pushes matters: the first draw picks the opening, the second the remark,
    // here row 1.
    random.push(c.r);
    random.push(1.0 / 47);
    makeInitiativeRemark(p);
    EXPECT_EQ(state.text(Slot::passReply),
              std::string("@") + c.opening + "@YOU ARE A GOOD FRIEND.");
    // The request is used up by one remark; if it stayed set, the next remark would open with a
    // change of subject too.
    EXPECT_FALSE(state.changeSubjectRequested);
    EXPECT_EQ(random.reseeds, reseeds + 1);
  }
}

// Row 33 sets only a yes/no key, so GIRLFRIEND is replaced while PET, a key of the other kind,
// goes on waiting.
TEST_F(InitiativeRemarks, ARemarkQuestionReplacesAWaitingKeyOfItsKindOnly) {
  state.yesNoTopic = "GIRLFRIEND";
  state.remarkTopic = "PET";
  random.push(33.0 / 47);  // "ARE YOU SMART?"
  makeInitiativeRemark(p);
  EXPECT_EQ(state.yesNoTopic, "SMART");
  EXPECT_EQ(state.remarkTopic, "PET");
}

using InitiativeRemarksInPipeline = test::EngineFixture;

// The test never sets changeSubjectRequested: the press brings about the change of subject itself,
// so two draws are needed, opening 0 and then row 46.
TEST_F(InitiativeRemarksInPipeline, ALineNoRuleAnswersGetsAChangeOfSubjectAndARemark) {
  random.push(0.0);
  random.push(46.0 / 47);
  const Outcome outcome = press("BLUE SKY");
  EXPECT_EQ(test::lines(outcome),
            "LET'S NOT TALK ABOUT THIS PLEASE.  UHH.|WHAT ARE YOU TALKING ABOUT?");
  EXPECT_FALSE(state.changeSubjectRequested);
  EXPECT_TRUE(trace.hasFired("remark 46"));
}

}  // namespace
}  // namespace zax
