#pragma once
// The irregular sentence rules: what a plain keyword row cannot say.

#include <string_view>

#include "engine/SentenceRule.h"

namespace zax {

/// The passReply that hands the sentence over to an initiative remark.
inline constexpr std::string_view kHandOverMarker = "OMNI ZAX RULES!";

/// Rule 18: answers about pets, or about having anything at all; may leave question 5.
bool petBlock(SentenceRun& run);
/// Rule 19: "i like typing in capital letters." once for every chain that holds.
bool capitalLettersBlock(SentenceRun& run);
/// Rules 33 to 40: the two segments that name the persona's home page.
bool homePageReply(SentenceRun& run);
/// Rule 41: the persona's favourite of every kind the sentence names.
bool favouritesBlock(SentenceRun& run);
/// Rule 61: answers a praise or an insult asked as a question; fires only when one is found.
bool praiseAndInsultBlock(SentenceRun& run);
/// Rules 66 to 69: the friend (the user) is the persona's best friend.
bool bestFriendReply(SentenceRun& run);
/// Rule 99: comments on what the user judged; fires only when a judgement word is found.
bool judgementBlock(SentenceRun& run);
/// Rule 119: ends the run at once with passReply kHandOverMarker.
bool handOverToRemarks(SentenceRun& run);
/// Rule 167: replaces the whole reply so far by a fresh initiative remark.
bool replaceWithRemark(SentenceRun& run);
/// Rule 173: counts the joke request and answers by the count.
bool jokeBlock(SentenceRun& run);
/// Rules 202, 203 and 207: "MY NAME IS " and the persona's name.
bool nameReply(SentenceRun& run);
/// Rule 209: the persona's age, the calendar year minus 1995.
bool ageReply(SentenceRun& run);
/// Rules 215 and 216: the persona knows the friend (the user) by name.
bool knowsFriendReply(SentenceRun& run);
/// Rule 220: how the persona feels, rude when the user has been.
bool moodAnswer(SentenceRun& run);
/// Rules 223 and 224: "I AM " and the persona's name.
bool whoIAmReply(SentenceRun& run);

}  // namespace zax
