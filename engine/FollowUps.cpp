/*
 * Turns the user's next sentence into a reply to something the persona asked before. Numbered
 * questions are held in the pendingQuestion slot and answered from the sentence's yes and no
 * words, with the reply left in followUpReply. Topic keys work apart from these: the caller picks
 * the yes, no or remark function, which looks the current key up in a table and returns the reply.
 * Both ways can lead on to another question, by a chained code or by setting the key of the other
 * topic table.
 */
#include "engine/FollowUps.h"

#include <string>

#include "base/Keywords.h"

namespace zax {
namespace {

// ---- Question codes ----

struct QuestionAnswers {
  int code;
  std::string_view yes;  ///< "{HOUR}" is the hour of the day, two digits
  std::string_view no;
  int chainedCode = 0;  ///< a YES asks again: the yes reply is the next question
};

// Codes 9, 10 and 11 are known but have empty replies, so a yes or no to them ends the question
// with nothing said.
constexpr QuestionAnswers kQuestions[] = {
    {1, "@I'M SO HAPPY THAT YOU KNOW WHAT YOU SAY!",
     "@IT MUST BE HORRIBLE NOT KNOWING WAHT YOUR SAYING!"},
    {3, "@OK THEN, TALK.", "@BUT I WANT TO TALK ABOUT THAT!"},
    {4, "@DO YOU LIKE IT BEING THIS KIND OF DAY?", "@THEN WHY DID YOU LIE TO ME?", 7},
    {5, "@DO YOU LIKE YOUR PET?", "@DO YOU WANT ONE?", 8},
    {6, "@I'M HAPPY YOU'RE NICE!  I'M NICE ALSO!", "@IF YOU WON'T BE NICE I WON'T BE NICE!"},
    {7, "@I THINK I LIKE THIS KIND OF DAY ALSO.", "@BUT I THINK I LIKE THIS KIND OF DAY."},
    {8, "@IF I HAD A PET I WOULD LIKE IT ALSO.", "@IF I HAD A PET I WOULD LIKE IT."},
    {9, "", ""},
    {10, "", ""},
    {11, "", ""},
    {12, "@DO YOU ENJOY HAVING THIS ABILITY?", "@DO YOU WANT TO HAVING THIS ABILITY?", 13},
    {13, "@WHY WOULD YOU ENJOY IT SO MUCH?", "@WHY WOULDN'T YOU ENJOY IT?"},
    {14, "@I'M HAPPY!", "@SOB!"},
    {15, "@I WANT TO BE SURE ALSO!", "@HOW COULD YOU NOT WANT TO BE SURE?"},
    {kDateQuestionCode, "@I'LL PICK YOU UP AT {HOUR} 59!", "@SOB, SOB, FINE."},
    // The persona's guess at a sum: right or wrong.
    {kSumsQuestionCode, "@I GOT ONE RIGHT!  MAYBE I'M NOT SO BAD AT MATH AFTER ALL.",
     "@OOPS.  I TOLD YOU I'M NOT REAL GOOD AT MATH."},
};

// Gives null for a code without a row, such as the -1 that marks no pending question; callers test
// for it.
const QuestionAnswers* findQuestion(long code) {
  for (const auto& question : kQuestions) {
    if (question.code == code) return &question;
  }
  return nullptr;
}

// Looked for as substrings, so YEA also covers YEAH and YEAR counts as a yes.
constexpr std::string_view kYesWords[] = {"YES", "SURE", "YEA", "YEH", "OK"};

std::string withHour(std::string_view reply, const Clock& clock) {
  std::string text(reply);
  const auto at = text.find("{HOUR}");
  // The 6 is the length of "{HOUR}". When the time text begins with 19, the date reply reads
  // "@I'LL PICK YOU UP AT 19 59!"; a reply without the mark passes through unchanged.
  if (at != std::string::npos) text.replace(at, 6, timeText(clock.now()).substr(0, 2));
  return text;
}

// ---- Topic keys ----

struct YesNoTopicAnswers {
  std::string_view key;
  std::string_view yes;
  std::string_view no;
  // An empty key leaves remarkTopic as it was instead of clearing it.
  std::string_view remarkKeyAfterYes = {};
  std::string_view remarkKeyAfterNo = {};
};

// The FRIENDS row needs its empty yes key to reach the last field: only a NO there leads on, to
// HATE.
constexpr YesNoTopicAnswers kYesNoTopics[] = {
    {"GOODBOOK", "WHAT BOOK IS THIS", "OH, OKAY, WHAT DO YOU WANT TO TALK ABOUT?", "WHATBOOK"},
    {"LIKEME", "I'M SO HAPPY YOU LIKE ME!", "WIMPER, SOB, SNORT, WIMPER, SOB."},
    {"FRIENDS", "GREAT!  I LOVE HAVING FRIENDS!!!!", "SOB, SOB, WHY DON'T YOU LIKE ME?", "",
     "HATE"},
    {"SMART", "I AM VERY HAPPY TO HEAR THIS.", "I AM VERY SAD TO HEAR THIS."},
    {"DUMB", "I AM VERY SAD TO HEAR THIS.", "I AM VERY HAPPY TO HEAR THIS."},
    {"GIRLFRIEND", "WHO IS THIS WONDERFUL GIRL?", "JUST FIND SOME NICE GIRL AND ASK HER OUT",
     "GIRLFRIEND"},
    {"BOYFRIEND", "WHO IS THIS WONDERFUL BOY?", "JUST FIND SOME NICE GUY AND ASK HIM OUT",
     "BOYFRIEND"},
};

struct RemarkTopicAnswer {
  std::string_view key;
  std::string_view answer;
  std::string_view yesNoKeyAfter = {};
};

// Remarks and yes/no topics can alternate: READAGOODBOOK asks about good books and sets yesNoTopic
// to GOODBOOK, a YES to that asks which book and sets remarkTopic to WHATBOOK, and the next remark
// answer is "I NEVER HEARD OF THAT BOOK."
constexpr RemarkTopicAnswer kRemarkTopics[] = {
    {"W", "THAT'S NICE"},
    {"READAGOODBOOK", "DID YOU READ ANY GOOD BOOKS LATELY?", "GOODBOOK"},
    {"WHATBOOK", "I NEVER HEARD OF THAT BOOK."},
    {"WHATGAMESHAVE", "WHAT GAMES TO YOU HAVE ON YOUR COMPUTER?"},
    {"LIVING", "YOU PROBALLY ENJOY DOING THAT.  ALL I DO FOR A LIVING IS TALK."},
    {"HOBBY", "MY HOBBY IS TO RUN SPACE SHIPS."},
    {"TRIP", "I HOPE YOU HAVE A GOOD TIME."},
    {"PROB", "I HOPE YOU SOLVE YOUR PROBLEM."},
    {"WORK", "I HOPE IT STARTS WORKING AGAIN. "},
    {"MEAN", "THAT WOULDN'T BE A NICE THING TO DO."},
    {"RUDE", "I DON'T REALLY LIKE TALKING TO YOU WHEN YOU'RE RUDE."},
    {"WRONG", "MAYBE WE'RE ALL WRONG.  MAYBE EVERYBODY IS WRONG."},
    {"YDK", "YOU DON'T REALLY KNOW THAT DO YOU?"},
    {"LIKEYOU", "BUT I LIKE YOU, PLEASE LET'S BE FRIENDS. DO YOU WANT TO BE FRIENDS?", "FRIENDS"},
    {"IH", "I HOPE YOU HAVE A GOOD TIME."},
    {"DOIT", "I THINK YOU SHOULD DO WHATEVER YOU WANT."},
    {"REASON", "IS THAT THE REAL REASON?"},
    {"GUESSED", "I WOULD HAVE NEVER GUESSED."},
    {"NAP", "WHY DON'T YOU TAKE A NAP."},
    {"PET", "I WISH I HAD A PET."},
    {"HATE", "I LIKE YOU.  PLEASE DON'T HATE ME."},
    {"FRIEND", "I LIKE TO BE YOUR FRIEND."},
    {"FEEL", "I REALLY HOPE YOU FEEL BETTER."},
    {"DREAM", "I HOPE YOU GET YOUR DREAM"},
    {"GIRLFRIEND", "JUST ASK HER OUT.  WHAT IS SO TOUGH?"},
    {"BOYFRIEND", "JUST ASK HIM OUT.  WHAT IS SO TOUGH?"},
};

const YesNoTopicAnswers* findYesNoTopic(std::string_view key) {
  for (const auto& row : kYesNoTopics) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

}  // namespace

void answerPendingQuestion(ConversationState& state, std::string_view sentence,
                           const Clock& clock) {
  bool yes = false;
  for (auto word : kYesWords) yes = yes || findKeyword(sentence, word);
  // NO is a substring test as well, so "YES, I KNOW" holds both a yes and a no and gets the NOT
  // BOTH reply.
  const bool no = findKeyword(sentence, "NO");

  std::string output;
  std::string nextCode = "-1";  // one chance only: answered or not, the question ends
  const QuestionAnswers* question = findQuestion(state.number(Slot::pendingQuestion));
  // MAYBE is tested first and overrides any yes or no beside it. This reply and the NOT BOTH one
  // do not depend on the code having a row.
  if (findKeyword(sentence, "MAYBE")) {
    output = "@JUST ANSWER YES OR NO!";
  } else if (yes && no) {
    output = "@JUST ANSWER YES OR NO, NOT BOTH!";
  } else if (yes && question) {
    output = withHour(question->yes, clock);
    // A yes to code 4 stores 7, so the next sentence is taken as the answer to that question; 7
    // chains no further and stores -1. A no never chains.
    if (question->chainedCode != 0) nextCode = std::to_string(question->chainedCode);
  } else if (no && question) {
    output = question->no;
  }
  // Both slots are written on every path. With no yes, no or MAYBE, the empty output wipes out an
  // earlier followUpReply.
  state.set(Slot::pendingQuestion, nextCode);
  state.set(Slot::followUpReply, output);
}

// yesNoTopic itself is not cleared here or in answerNoTopic, so calling again with the same key
// gives the same reply.
std::string answerYesTopic(ConversationState& state) {
  const YesNoTopicAnswers* row = findYesNoTopic(state.yesNoTopic);
  if (!row) return {};
  if (!row->remarkKeyAfterYes.empty()) state.remarkTopic = row->remarkKeyAfterYes;
  return std::string(row->yes);
}

std::string answerNoTopic(ConversationState& state) {
  const YesNoTopicAnswers* row = findYesNoTopic(state.yesNoTopic);
  if (!row) return {};
  if (!row->remarkKeyAfterNo.empty()) state.remarkTopic = row->remarkKeyAfterNo;
  return std::string(row->no);
}

std::string answerRemarkTopic(ConversationState& state) {
  for (const auto& row : kRemarkTopics) {
    // The first row with the key wins. An empty remarkTopic matches no row and gives "".
    // GIRLFRIEND and BOYFRIEND stand in both topic tables without clashing, as each table is
    // searched for its own state field.
    if (row.key != state.remarkTopic) continue;
    if (!row.yesNoKeyAfter.empty()) state.yesNoTopic = row.yesNoKeyAfter;
    return std::string(row.answer);
  }
  return {};
}

}  // namespace zax
