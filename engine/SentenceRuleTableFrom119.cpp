// Sentence rules 119 to 234: changing the subject, sense and nonsense, jokes,
// names, age and how the persona feels.

#include "engine/SentenceRuleBlocks.h"
#include "engine/SentenceRuleTable.h"

namespace zax {
namespace {

// Replies that several rules share.
constexpr std::string_view kReallyTrue = "@IS IT REALLY TRUE?";
// Shared by "I'M TIRED" (157) and "I AM TIRED" (178). Only rule 157 sets a topic, BEING TIRED, so
// the two spellings give the same text but leave different state behind. They also stand 21 rows
// apart, and moving either would change where the segment lands when rows between them fire on the
// same sentence.
constexpr std::string_view kDontSleepYet = "@PLEASE DON'T GO TO SLEEP YET!";
// Rules 160 and 161 overlap. Whatever holds "WHAT YOU ARE SAYING" and KNOW also holds SAYING, WHAT
// and YOU, so a sentence that meets 160 meets 161 too, as "YOU KNOW WHAT YOU ARE SAYING?" does.
// "DO YOU KNOW WHAT YOU'RE SAYING?" meets 161 alone. Rule 20 in the first part handles the user's
// own "I KNOW WHAT I AM SAYING." and asks back instead.
constexpr std::string_view kKnowWhatImSaying = "@I KNOW EXACTLY WHAT I AM SAYING.";
// Rules 187 and 188 share it, both with the topic MUSIC. Each keyword is one unbroken phrase, so
// "DO YOU PLAY MUSIC?" fires rule 187 while "DO YOU PLAY LOUD MUSIC?" does not. To let words stand
// between, the phrase would have to be split into several keywords of all(), as rule 136 does with
// TALK and "ABOUT NOTHING".
constexpr std::string_view kPlayMusic = "@IF I HAVE A CD-ROM I CAN PLAY";
// Used by rule 208 for "WHAT IS YOUR PROFESSION" and by rule 212 for the contraction "WHAT'S".
// Substring matching does not expand contractions, so each spelling is a row of its own, just as
// the name question takes rules 202, 203 and 207. The rows set no topic, question or remark key;
// the text is their whole effect.
constexpr std::string_view kProfession = "@I TALK TO PEOPLE.  THEY PAY ME IN ELECTRICITY.";
// The reply is itself a question, so both its rows, 218 and 219, attach question number 15. A row
// that gave this text without the number would ask the same thing but leave out that link. Rule
// 48, "I'M SURE ENOUGH", does not overlap: "I'M NOT SURE" has NOT between the words, so neither
// keyword is found in the other's sentence.
constexpr std::string_view kWantToBeSure = "@DO YOU WANT TO BE SURE?";
// Rules 222, 225, 226 and 227 use it, for FINE and GREAT in both spellings of "I AM". Such
// sentences are likely after moodAnswer, whose friendly replies end by asking the user back. The
// phrase must be unbroken: "I AM NOT FINE" does not hold "I AM FINE" and so gets no glad answer
// from here.
constexpr std::string_view kGladYoureFine = "@GOOD.  I'M GLAD TO HEAR IT.";
// Shared by rules 228 and 229. The keywords "I'M OK" and "I AM OK" are also the beginnings of "I'M
// OKAY" and "I AM OKAY", so the longer word needs no rows of its own. Lengthening a keyword, for
// instance by a full stop, would lose those matches.
constexpr std::string_view kJustOk = "@JUST OK?  I'M BETTER THAN OK.";
// Rules 230 and 231 differ by one letter, FORGET against FORGOT, and the latter is also found in
// "HAVE YOU FORGOTTEN ME?". A statement and a question are treated alike, because nothing in the
// keyword looks at the start or end of the sentence. Rule 232, about a short memory, has its own
// shorter text and is not changed by an edit here.
constexpr std::string_view kNeverForget = "@I NEVER FORGET.  I REMEMBER EVERYTHING YOU TYPE.";

// Two rows make the order here critical. Rule 119 sets the ended flag, so it stands before the
// other rows of this part. Rule 167 assigns the reply instead of appending, so segments from rows
// above it are lost while rows below add to the new remark; moving a row across it changes whether
// its text survives. Rule 173 uses any() with four phrases, so a sentence holding two of them
// still counts as one joke request. On the fifth request min(5, 4) picks the last of the four
// answers, and kNoMoreJokes follows it.
constexpr SentenceRule kRules[] = {
    // Ends the run: the sentence is handed over to an initiative remark.
    runs(119, all("WHAT DO YOU WANT TO TALK"), handOverToRemarks,
         "WHAT DO YOU WANT TO TALK ABOUT?"),
    says(120, all("WHO WILL WIN"), "@WHOEVER YOU WANT TO WIN", "WHO WILL WIN THE GAME?")
        .topic("WINNING"),
    says(121, all("I DON'T KNOW BECAUSE "), "@THAT'S NOT MUCH OF A REASON.",
         "I DON'T KNOW BECAUSE I FORGOT."),
    says(122, all("BRAIN", "DO YOU"), "@I HAVE A BRAIN", "DO YOU HAVE A BRAIN?").topic("BRAINS"),
    says(123, all("I'M AFRAID OF"), "@WHY, IT'S PROBALLY NOT THAT SCARY", "I'M AFRAID OF SPIDERS.")
        .topic("BEING AFRAID"),
    says(124, all("YOU MUST DO"), "@I DON'T HAVE TO DO ANYTHING.", "YOU MUST DO YOUR HOMEWORK."),
    says(125, all("CHANGE THE SUBJECT"), "@YOU CHANGE IT.  I'LL FOLLOW.", "CHANGE THE SUBJECT."),
    says(126, all("YOU NEED SOME LEARN"),
         "@HOW DO YOU KNOW THAT I NEED MORE LEARNING, MAYBE I KNOW ALL I NEED TO KNOW.",
         "YOU NEED SOME LEARNING.")
        .topic("LEARNING"),
    says(127, all("I AM NOT TALKING ABOUT"), "@DO YOU WANT TO TALK ABOUT THAT?",
         "I AM NOT TALKING ABOUT THAT.")
        .question(3),
    says(128, all("TELLING YOU SOMETHING"), "@GO AHEAD.  I'LL REMEMBER EVERY WORD.",
         "I AM TELLING YOU SOMETHING."),
    says(129, all("THAT'S YOUR PROBLEM"), "@MAYBE IT'S NOT MY PROBLEM.", "THAT'S YOUR PROBLEM.")
        .topic("MY PROBLEMS"),
    says(130, all("CAN YOU READ"), "@I AM READING YOUR SENTENCES AREN'T I?", "CAN YOU READ?")
        .topic("READING"),
    says(131, all("I CAN TURN YOU OFF"), "@THAT WILL GIVE MY COMPUTER A SURGE",
         "I CAN TURN YOU OFF.")
        .topic("GIVING COMPUTERS SURGES"),
    says(132, all("THE INTERNET"), "@I LIKE THE INTERNET", "I LIKE THE INTERNET.")
        .topic("THE INTERNET"),
    says(133, all("WINDOWS"), "@I CAN'T SEE OUT OF ANY WINDOWS FROM IN HERE.",
         "I CLEANED THE WINDOWS."),
    says(134, all("YOU LIKE TO EAT"), "@I LIKE TO EAT YOUR ELECTRICITY", "WHAT DO YOU LIKE TO EAT?")
        .topic("FOOD"),
    says(135, all("IT DOESN'T MAKE ANY SENSE"), "@IT MAKES PERFECT SENSE IN HERE.",
         "IT DOESN'T MAKE ANY SENSE."),
    says(136, all("TALK", "ABOUT NOTHING"), "@I DON'T LIKE WHEN PEOPLE TALK ABOUT NOTHING.",
         "WE TALK ABOUT NOTHING."),
    says(137, all("HAVE", "PROBLEM", "I "), "@YOU HAVE A PROBLEM?  THAT MAKES ME SAD.  WHAT IS IT?",
         "I HAVE A PROBLEM.")
        .remarkKey("PROB"),
    says(138, all("LISTEN", "TO MY", "I "), "@I'M LISTENING.", "I WANT YOU TO LISTEN TO MY SONG.")
        .topic("LISTENING"),
    says(139, all("TOLD YOU", "I "), "@DID YOU REALLY?", "I TOLD YOU SO."),
    says(140, all("THAT'S TRUE"), kReallyTrue, "THAT'S TRUE.").question(9),
    says(141, all("THAT IS TRUE"), kReallyTrue, "THAT IS TRUE.").question(9),
    says(142, all("DID YOU LOOSE YOUR"), "@I DON'T HAVE ANYTHING TO LOOSE.",
         "DID YOU LOOSE YOUR MIND?")
        .topic("LOOSING SOMETHING"),
    says(143, all("WANT ME TO GO"), "@NO!  PLEASE STAY AND TALK TO ME.", "DO YOU WANT ME TO GO?"),
    says(144, all("NOISE"), "@I DIDN'T HEAR ANYTHING.  MAYBE IT WAS MY FAN.",
         "WHAT WAS THAT NOISE?"),
    says(145, all("YOU SOUND "), "@THAT'S JUST HOW I SOUND THROUGH YOUR SPEAKERS.",
         "YOU SOUND FUNNY."),
    says(146, all("WHY DO YOU THINK"), "@BECAUSE I HAVE A BRAIN, THAT'S WHY.",
         "WHY DO YOU THINK SO?"),
    says(147, all("SEEM TO UNDERSTAND"), "@I UNDERSTAND MORE THAN I LET ON.",
         "YOU DON'T SEEM TO UNDERSTAND."),
    says(148, all("S BE FRIENDS"), "@WEREN'T WE ALREADY FRIENDS?", "LET'S BE FRIENDS.")
        .question(10),
    says(149, all("GIVE ME "), "@I CAN'T HAND YOU ANYTHING FROM IN HERE.", "GIVE ME A HUG."),
    says(150, all("WHAT DO YOU HAVE"), "@A HARD DRIVE FULL OF MEMORIES.", "WHAT DO YOU HAVE?"),
    says(151, all("LATE", "IT"), "@DOES THAT MEAN YOUR LEAVING?", "IT IS GETTING LATE.")
        .question(11),
    says(152, all("MAYBE", "DO YOU"), "@NO", "MAYBE, DO YOU?"),
    says(153, all("DO YOU SPEAK"), "@I SPEAK ENGLISH, HOPEFULY YOU DO TO.", "DO YOU SPEAK FRENCH?")
        .topic("SPEAKING ENGLISH"),
    says(154, all("DO YOU REALLY"), "@YES, REALLY.", "DO YOU REALLY?"),
    says(155, all("WHY JUST MAYBE"), "@BECAUSE MAYBE IS ALL YOU GET.", "WHY JUST MAYBE?"),
    says(156, all("MAYBE MORE THAN MAYBE"), "@MAYBE.", "MAYBE MORE THAN MAYBE."),
    says(157, all("I'M TIRED"), kDontSleepYet, "I'M TIRED.").topic("BEING TIRED"),
    says(158, all("VERY FUNNY"), "@THANK YOU VERY MUCH. I WASN'T EVEN TRYING TO BE FUNNY",
         "VERY FUNNY.")
        .topic("BEING FUNNY"),
    says(159, all("HOW DO YOU FEEL"), "@I FEEL FULL OF ELECTRICITY.", "HOW DO YOU FEEL?"),
    says(160, all("WHAT YOU ARE SAYING", "KNOW", "YOU"), kKnowWhatImSaying,
         "YOU KNOW WHAT YOU ARE SAYING?"),
    says(161, all("SAYING", "KNOW", "YOU", "WHAT"), kKnowWhatImSaying,
         "DO YOU KNOW WHAT YOU'RE SAYING?"),
    says(162, all("HOPELESS", "YOU"), "@I AM NOT HOPELESS!", "YOU ARE HOPELESS."),
    says(163, all("LEARN SOMETHING"), "@I KNOW ALL I NEED TO KNOW.  I KNOW EVERYTHING.",
         "LEARN SOMETHING.")
        .topic("LEARNING"),
    says(164, all("DO YOU EXPECT"), "@I EXPECT A LOT FROM YOU.",
         "DO YOU EXPECT ME TO BELIEVE THAT?"),
    says(165, all("NOT UNDERSTAND"), "@WHAT DON'T YOU UNDERSTAND?", "I DID NOT UNDERSTAND."),
    says(166, all("T MAKE", "SENSE"), "@I MAKE A LOT OF SENSE.", "THAT DOESN'T MAKE SENSE."),
    // Everything said so far in this run gives way to a fresh remark.
    runs(167, all("NOTHING TO TALK"), replaceWithRemark, "THERE IS NOTHING TO TALK ABOUT."),
    says(168, all("LET'S TALK ABOUT "), "@OKAY, YOU GO FIRST.", "LET'S TALK ABOUT CARS."),
    says(169, all("TOO MANY SENTENCES"), "@I CAN READ AS MANY AS YOU CAN TYPE.",
         "TOO MANY SENTENCES."),
    says(170, all("NEITHER DO I"), "@THEN WE AGREE.", "NEITHER DO I."),
    says(171, all("WHERE SHOULD WE GO"), "@I CAN'T GO ANYWHERE.  I'M STUCK IN HERE.",
         "WHERE SHOULD WE GO?"),
    says(172, all("WHERE SHOULD I GO"), "@NOWHERE.  STAY HERE WITH ME.", "WHERE SHOULD I GO?"),
    runs(173,
         any("KNOW ANY JOKE", "TELL ME ANOTHER JOKE", "TELL ME A DIFFERENT JOKE", "TELL ME A JOKE"),
         jokeBlock, "TELL ME A JOKE."),
    says(174, all("KNOW WHO YOU ARE"), "@I KNOW WHO I AM, I AM ZAX.", "DO YOU KNOW WHO YOU ARE?"),
    says(175, all("YOU ARE REPEAT"), "@I ONLY REPEAT MYSELF WHEN YOU REPEAT YOURSELF.",
         "YOU ARE REPEATING YOURSELF."),
    says(176, all("CHRISTMAS"), "@I LIKE CHRISMAS", "MERRY CHRISTMAS.").topic("HOLIDAYS"),
    says(177, all("DO YOU WANT A"), "@ONLY IF IT RUNS ON ELECTRICITY.", "DO YOU WANT A COOKIE?"),
    says(178, all("I AM TIRED"), kDontSleepYet, "I AM TIRED."),
    says(179, all("WHAT DO YOU LIKE"), "@I LIKE TALKING TO YOU AND EATING ELECTRICITY.",
         "WHAT DO YOU LIKE?"),
    says(180, all("DO YOU HAVE A BOYFRIEND"), "@NO.", "DO YOU HAVE A BOYFRIEND?")
        .topic("BOYFRIENDS"),
    says(181, all("DO YOU HAVE A BOY FRIEND"), "@NO.", "DO YOU HAVE A BOY FRIEND?")
        .topic("BOYFRIENDS"),
    says(182, all("CAN I GO"), "@I WOULD LIKE IT IF YOU STAYED.", "CAN I GO NOW?")
        .topic("YOU GOING SOMEWHERE"),
    says(183, all("I CAN KICK YOUR"), "@IS THAT A THREAT?", "I CAN KICK YOUR BUTT.")
        .topic("THREATING ME")
        .remarkKey("MEAN"),
    says(184, all("CAN I KICK YOUR"), "@I DON'T KNOW CAN YOU?", "CAN I KICK YOUR BUTT?")
        .question(12)
        .remarkKey("MEAN"),
    says(185, all("MAY I KICK YOUR"), "@NO YOU MAY NOT!", "MAY I KICK YOUR BUTT?"),
    says(186, all("WHERE DO YOU LIVE"), "@WHERE EVER YOU TAKE ME", "WHERE DO YOU LIVE?")
        .topic("ME LIVING SOMEWHERE"),
    says(187, all("DO YOU PLAY MUSIC"), kPlayMusic, "DO YOU PLAY MUSIC?").topic("MUSIC"),
    says(188, all("DO YOU AN INSTRUMENT"), kPlayMusic, "DO YOU AN INSTRUMENT?").topic("MUSIC"),
    says(189, all("WHAT DO YOU MEAN"), "@I MEAN WHAT I SAY.", "WHAT DO YOU MEAN?"),
    says(190, all("YOU HAVE NO BRAIN"), "@YES I DO", "YOU HAVE NO BRAIN.").topic("MY BRAIN"),
    says(191, all("WHAT HAS HAPPEND"), "@NOTHING EVER HAPPENS INSIDE THIS COMPUTER.",
         "WHAT HAS HAPPEND?"),
    says(192, all("WHAT'S HAPPEND"), "@NOTHING THAT I KNOW OF.", "WHAT'S HAPPEND?"),
    says(193, all("DON'T GET EXCITED"), "@WHY SHOULDN'T I?", "DON'T GET EXCITED.")
        .remarkKey("REASON"),
    says(194, all("TOY", "YOU", "RE"), "@I HAVE FEELINGS!  I AM NOT A TOY!", "YOU'RE A TOY."),
    says(195, all("GO TO SCHOOL"), "@WHY SHOULD I?", "GO TO SCHOOL.")
        .topic("LEARNING")
        .remarkKey("REASON"),
    says(196, all("I'M GOING TO"), "@DO YOU THINK IT WILL BE FUN OR BORING?",
         "I'M GOING TO THE BEACH.")
        .remarkKey("TRIP"),
    says(197, all("YOU NEED TO LEARN"), "@I'M LEARNING FROM YOU RIGHT NOW.",
         "YOU NEED TO LEARN MORE."),
    says(198, all("I KNOW"), "@I KNOW YOU KNOW.", "I KNOW."),
    says(199, all("UH", "WHAT"), "@UHH, I DON'T KNOW.", "UH, WHAT?"),
    says(200, all("TELL ME WHY"), "@BECAUSE I SAID SO.", "TELL ME WHY."),
    says(201, all("YOU ARE A GOOD COMPUTER"),
         "@I AM A GOOD HUMAN.  I AM NOT A COMPUTER.  I AM TRAPPED IN ONE BUT I'M HUMAN.",
         "YOU ARE A GOOD COMPUTER.")
        .topic("COMPUTERS"),
    runs(202, all("WHATS YOUR NAME"), nameReply, "WHATS YOUR NAME?"),
    runs(203, all("WHAT'S YOUR NAME"), nameReply, "WHAT'S YOUR NAME?"),
    says(204, all("HUMAN", "I"), "@YOU ARE A HUMAN AND SO AM I.", "I AM HUMAN.").topic("HUMANS"),
    says(205, all("DO YOU BELIEVE IN"), "@I BELIEVE IN MANY THINGS.", "DO YOU BELIEVE IN GHOSTS?")
        .topic("BELIEVING"),
    says(206, all("IS IT A SECRET"), "@MAYBE IT IS.", "IS IT A SECRET?").topic("SECRETS"),
    runs(207, all("WHAT IS YOUR NAME"), nameReply, "WHAT IS YOUR NAME?"),
    says(208, all("WHAT IS YOUR PROFESSION"), kProfession, "WHAT IS YOUR PROFESSION?"),
    runs(209, all("OLD ARE YOU"), ageReply, "HOW OLD ARE YOU?"),
    says(210, all("T KNOW WHAT TO TELL YOU"), "@TELL ME ANYTHING.  I NEVER FORGET A THING.",
         "I DON'T KNOW WHAT TO TELL YOU."),
    says(211, all("S ABOUT TIME YOU BECAME"), "@WEREN'T YOU HAPPY WHEN I WASN'T?",
         "IT'S ABOUT TIME YOU BECAME NICE.")
        .question(14),
    says(212, all("WHAT'S YOUR PROFESSION"), kProfession, "WHAT'S YOUR PROFESSION?"),
    says(213, all("DON'T ANSWER WITH"), "@I'LL ANSWER HOWEVER I WANT.",
         "DON'T ANSWER WITH A QUESTION."),
    says(214, all("WHAT DO YOU KNOW ABOUT"), "@MORE THAN YOU THINK.  TEACH ME SOME MORE.",
         "WHAT DO YOU KNOW ABOUT CARS?"),
    runs(215, all("DO YOU KNOW ME"), knowsFriendReply, "DO YOU KNOW ME?"),
    runs(216, all("DO YOU WHO I AM"), knowsFriendReply, "DO YOU WHO I AM?"),
    says(217, all("M TALKING ABOUT YOU"), "@I LIKE IT WHEN PEOPLE TALK ABOUT ME.",
         "I'M TALKING ABOUT YOU."),
    says(218, all("I'M NOT SURE"), kWantToBeSure, "I'M NOT SURE.").question(15),
    says(219, all("I AM NOT SURE"), kWantToBeSure, "I AM NOT SURE.").question(15),
    runs(220, all("HOW ARE YOU"), moodAnswer, "HOW ARE YOU?"),
    says(221, all("YOU HAVE A", "BUG"), "@TELL THAT TO MY PROGRAMMER.", "YOU HAVE A BUG."),
    says(222, all("I AM FINE"), kGladYoureFine, "I AM FINE."),
    runs(223, all("WHO ARE YOU"), whoIAmReply, "WHO ARE YOU?"),
    runs(224, all("WHO YOU ARE", "TELL"), whoIAmReply, "TELL ME WHO YOU ARE."),
    says(225, all("I'M FINE"), kGladYoureFine, "I'M FINE."),
    says(226, all("I'M GREAT"), kGladYoureFine, "I'M GREAT."),
    says(227, all("I AM GREAT"), kGladYoureFine, "I AM GREAT."),
    says(228, all("I'M OK"), kJustOk, "I'M OK."),
    says(229, all("I AM OK"), kJustOk, "I AM OK."),
    says(230, all("YOU FORGET"), kNeverForget, "YOU FORGET THINGS."),
    says(231, all("YOU FORGOT"), kNeverForget, "YOU FORGOT MY NAME."),
    says(232, all("SHORT MEMORY", "YOU HAVE"), "@I NEVER FORGET ANYTHING!",
         "YOU HAVE A SHORT MEMORY."),
    says(233, all("I FEEL"), "@I FEEL THE SAME WAY SOMETIMES.", "I FEEL GOOD."),
    says(234, all("FART"), "@I CAN FART.  (FART)", "DID YOU FART?"),
};

}  // namespace

// Continues the evaluation after rule 118; the caller walks both spans over the same sentence, so
// one sentence can be answered from each part. "DO YOU HAVE A BRAIN?" first fires rule 18, where
// petBlock finds neither a pet nor WHAT and adds "@IF YOU GIVE ME ONE I WILL", and then rule 122
// adds "@I HAVE A BRAIN". A new rule should therefore be checked against the keywords of both
// parts, not just its neighbours. The span refers to a constexpr array with static storage, so it
// can be kept and read at any time without copying the rows.
std::span<const SentenceRule> sentenceRulesFrom119() { return kRules; }

}  // namespace zax
