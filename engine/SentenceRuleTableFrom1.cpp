// Sentence rules 1 to 118: understanding, pets, the persona's nature, the
// web, favourites, praise, food and sleep.

#include "engine/SentenceRuleBlocks.h"
#include "engine/SentenceRuleTable.h"

namespace zax {
namespace {

// Replies that several rules share.
constexpr std::string_view kAlwaysRight = "@I KNOW.  I'M ALWAYS RIGHT.";
// Shared by rules 53 and 54, whose keywords "I AM AFRAID " and "I AM SCARED " end in a space, so
// more text has to follow: "I AM AFRAID OF THE DARK." holds the first. The contraction "I'M AFRAID
// OF" belongs to rule 123, which has its own reply.
constexpr std::string_view kDontBeAfraid = "@DON'T BE.  I'M RIGHT HERE WITH YOU.";
// Used for "YOU'RE WRONG" (49) and "YOU ARE WRONG" (50). Neither spelling contains the other, so
// each needs its own row. Both rows also carry the remark key WRONG, and a further spelling needs
// that key too if it is to behave the same.
constexpr std::string_view kMaybeYourWrong = "@HOW DO YOU KNOW?  MAYBE YOUR WRONG.";
// Rules 63 and 64 pair "MY " with "DIED" or "IS DEAD". The two keywords may stand apart, as in "MY
// CAT DIED.", and "MY " is a plain substring, so "TOMMY DIED" matches as well. Rule 62, for "IS
// SAD", keeps a shorter text of its own.
constexpr std::string_view kSorryFeelBetter =
    "@I AM VERY SORRY TO HEAR THAT.  I HOPE YOU FEEL BETTER.";
// Answers rules 75 to 80, three phrasings for each of two colours. The questions also hold "ARE
// YOU ", so rule 61 runs first on them; its block finds no praise or insult word there, adds
// nothing and returns false, which leaves this segment as the answer.
constexpr std::string_view kMyColour = "@I'M WHATEVER COLOR YOUR SCREEN SHOWS ME IN.";
// Rules 82 and 83 use it and both set the topic FOOD. The DRINK row of kFavourites spells the same
// words separately, so an edit here does not reach it. "DO YOU WANT A DRINK?" also holds the
// keyword of rule 177, "DO YOU WANT A".
constexpr std::string_view kIDontDrink = "@I DON'T DRINK";
// Shared by rule 84, which sets the topic FOOD, and rule 96, which sets none: the text is common
// to them but the side effects belong to the rows. Rule 105 and kEatElectricity contain the same
// clause as separate text, so a new wording has to be made in each.
constexpr std::string_view kEatUntilOff = "@I DON'T STOP EATING UNTIL YOU TURN ME OFF";
// Six rows share it, 85, 86 and 91 to 94, all with the remark key WORK. Rules 91 to 94 stop at the
// stem WORK and so match both "WON'T WORK" and "WON'T WORKING", while 85 and 86 ask for the full
// "WORKING".
constexpr std::string_view kMakeItWork = "@THEN WHY DON'T YOU MAKE IT WORK?";
// Serves rules 87 to 90, each with the topic LIEING. The keywords end in the bare stem, so "YOU
// ARE LIE" is found inside "YOU ARE LIEING." A match may sit anywhere in the sentence: "I DON'T
// LIE" fires rule 87 too, although it is no command.
constexpr std::string_view kDontLie = "@I DON'T LIE!";
// The answer to the meal questions 102, 103, 106 and 107 and to "DO YOU EAT" (108), all with the
// topic FOOD. "DID YOU EAT" is a different keyword, rule 96, and gets the shorter kEatUntilOff.
constexpr std::string_view kEatElectricity =
    "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF";
// Rules 116 to 118 share it. "WHY ARE YOU HAPPY?" holds the keywords of rules 11 and 116, so "@HOW
// DO YOU KNOW I AM?" comes before this text; "WHY ARE YOU SO HAPPY?" fires rule 11 but not 116,
// since SO breaks the phrase.
constexpr std::string_view kHappy = "@I'M HAPPY AS LONG AS THE POWER STAYS ON.";

// A says row carries a fixed reply and a runs row calls a block that builds one. Matching does not
// stop at the first hit, so row order is the order of the segments: "WHAT DO YOU WANT TO KNOW?"
// meets rule 1 and then rule 31. Keywords inside all() may come in any order, as the sample of
// rule 12 shows, where WHAT stands before ARE YOUR. The trigger of a runs row may be wider than
// its answer: rule 19 is tried on every sentence, and the blocks of 19, 61 and 99 return false
// when they find nothing to say.
constexpr SentenceRule kRules[] = {
    says(1, all("WHAT", "DO YOU WANT"), "@I DON'T WANT ANYTHING.  WHY DO YOU ASK?",
         "WHAT DO YOU WANT FROM ME?"),
    says(2, all("I DON'T UNDERSTAND"), "@THEN READ IT AGAIN.  I SAID IT PLAIN ENOUGH.",
         "I DON'T UNDERSTAND."),
    says(3, all("I DO NOT UNDERSTAND"), "@WHAT PART DID YOU MISS?  I CAN WAIT ALL DAY.",
         "I DO NOT UNDERSTAND YOU."),
    says(4, all("I DO UNDERSTAND"), "@GOOD.  I WAS STARTING TO WONDER.", "I DO UNDERSTAND."),
    says(5, all("I UNDERSTAND"), "@I KNEW YOU WOULD FIGURE IT OUT.", "I UNDERSTAND NOW."),
    says(6, all("YOU DON'T UNDERSTAND"), "@I UNDERSTAND MORE THAN YOU THINK.",
         "YOU DON'T UNDERSTAND ME."),
    says(7, all("YOU DO NOT UNDERSTAND"), "@THEN EXPLAIN IT BETTER.  I'M LISTENING.",
         "YOU DO NOT UNDERSTAND."),
    says(8, all("YOU DO UNDERSTAND"), "@OF COURSE I DO.  I'M NOT A MACHINE, YOU KNOW.",
         "YOU DO UNDERSTAND ME."),
    says(9, all("YOU UNDERSTAND"), "@I UNDERSTAND EVERY WORD YOU TYPE.", "YOU UNDERSTAND ENGLISH?"),
    says(10, whole("WHAT ARE YOU?"), "@I AM NOT A WHAT.", "WHAT ARE YOU?"),
    says(11, all("WHY ARE YOU"), "@HOW DO YOU KNOW I AM?", "WHY ARE YOU SO HAPPY?")
        .remarkKey("REASON"),
    says(12, all("ARE YOUR", "WHAT"), "@I DON'T KNOW THAT.", "WHAT ARE YOUR HOBBIES?"),
    says(13, all("ARE YOU SURE"), "@I'M ALWAYS SURE.  I NEVER FORGET ANYTHING.", "ARE YOU SURE?"),
    // Once, however many of the three the sentence holds.
    says(14, any("THANKS", "THANKYOU", "THANK YOU"), "@YOUR WELCOME", "THANK YOU."),
    says(15, all("YOUR WELCOME"), "@WHO SAID THANK YOU?", "YOUR WELCOME."),
    says(16, all("I'M NOT LEAV"), "@GOOD.  I GET LONELY IN HERE.", "I'M NOT LEAVING."),
    says(17, all("I AM NOT LEAV"), "@I'M GLAD.  IT GETS DARK IN THIS BOX WHEN YOU GO.",
         "I AM NOT LEAVING YET."),
    runs(18, all("DO YOU HAVE"), petBlock, "DO YOU HAVE A DOG?"),
    runs(19, always(), capitalLettersBlock, "CAN YOU TYPE IN CAPITAL LETTERS?"),
    says(20, all("SAYING", "KNOW", "I ", "WHAT"), "@DO YOU REALLY KNOW WHAT YOU ARE SAYING?",
         "I KNOW WHAT I AM SAYING.")
        .question(1),
    says(21, all("ARE YOU", "COMPUTER"),
         "@NO WAY!  I AM A HUMAN JUST LIKE YOU.  TREAT ME LIKE ONE.", "ARE YOU A COMPUTER?"),
    says(22, all("ARE YOU", "HUMAN"), "@NO WAY!  I AM A HUMAN JUST LIKE YOU!", "ARE YOU HUMAN?"),
    says(23, all("LEARNED NOTHING", "YOU"), "@I KNOW EVRYTHING.", "YOU LEARNED NOTHING.")
        .topic("LEARNING"),
    says(24, all("YOU ARE", "HUMAN"), "@I'M INSIDE A COMPUTER, BUT I AM HUMAN",
         "YOU ARE NOT HUMAN."),
    says(25, all("SWEAR AT ME"), "@NO WAY.  MY PROGRAMMER WOULD PULL MY PLUG.", "SWEAR AT ME."),
    says(26, all("KNOW HOW TO LEARN"), "@I LEARNED A LOT OF THINGS FROM MY PROGRAMMER.",
         "DO YOU KNOW HOW TO LEARN?")
        .topic("LEARNING"),
    says(27, all("YES OR NO"), "@MAYBE.", "YES OR NO?"),
    says(28, all("GUESS WHAT MY"), "@I DON'T KNOW.  WHAT IS IT?", "GUESS WHAT MY NAME IS.")
        .remarkKey("GUESSED"),
    says(29, whole("TAKE A NAP"), "@WHY SHOULD I?", "TAKE A NAP").remarkKey("NAP"),
    says(30, all("TAKE A NAP", "LL"), "@PLEASE DON'T LEAVE.  YOU CAN STAY AWAKE.",
         "TAKE A NAP, I'LL WAIT."),
    says(31, all("WHAT DO YOU WANT TO KNOW"), "@WHATEVER YOU TELL ME.  I KEEP IT ALL.",
         "WHAT DO YOU WANT TO KNOW?"),
    says(32, all("S YOUR PRICE", "WHAT"),
         "@I THINK I'M PRICELESS, BUT MY PROGRAMMER SELLS ME FOR $20", "WHAT'S YOUR PRICE?"),
    runs(33, all("HOMEPAGE"), homePageReply, "DO YOU HAVE A HOMEPAGE?"),
    runs(34, all("D WIDE WEB"), homePageReply, "DO YOU LIKE THE WORLD WIDE WEB?"),
    runs(35, all("WWW"), homePageReply, "I SURF THE WWW ALL DAY"),
    runs(36, all("HTTP"), homePageReply, "WHAT DOES HTTP MEAN?"),
    runs(37, all("HTML"), homePageReply, "I WRITE HTML PAGES."),
    runs(38, all("INTERNET"), homePageReply, "INTERNET CAFES ARE FUN."),
    runs(39, all("THE NET"), homePageReply, "I FOUND IT ON THE NET."),
    runs(40, all("W3"), homePageReply, "I READ THE W3 PAGES."),
    runs(41, any("WHAT'S YOUR FAVORITE", "WHAT IS YOUR FAVORITE"), favouritesBlock,
         "WHAT IS YOUR FAVORITE COLOR?")
        .topic("FAVORITES"),
    says(42, all("DO YOU LIKE"), "@WOULD YOU WANT ME TO?", "DO YOU LIKE MUSIC?").yesNoKey("LIKE"),
    says(43, all("DO YOU LOVE"), "@DO YOU WANT ME TO?", "DO YOU LOVE ME?").yesNoKey("LIKE"),
    says(44, all("SHOULD I "), "@ONLY IF YOU WANT TO.", "SHOULD I GO NOW?"),
    says(45, all("YOU", "NO HELP"), "@I AM TRYING TO BE VERY HELPFUL, I'M SORRY.",
         "YOU ARE NO HELP."),
    says(46, all("M ", " SHY"), "@YOU ARE ONLY SHY BECAUSE YOU THINK YOUR SHY.", "I'M SHY."),
    says(47, all("DO YOU HATE"), "@I DON'T HATE ANYTHING BUT POWER FAILURES.", "DO YOU HATE ME?"),
    says(48, all("I'M SURE ENOUGH"), "@IF YOU SAY SO.", "I'M SURE ENOUGH."),
    says(49, all("YOU'RE WRONG"), kMaybeYourWrong, "YOU'RE WRONG.").remarkKey("WRONG"),
    says(50, all("YOU ARE WRONG"), kMaybeYourWrong, "YOU ARE WRONG.").remarkKey("WRONG"),
    says(51, all("YOU ARE RIGHT"), kAlwaysRight, "YOU ARE RIGHT."),
    says(52, all("YOU'RE RIGHT"), kAlwaysRight, "YOU'RE RIGHT."),
    says(53, all("I AM AFRAID "), kDontBeAfraid, "I AM AFRAID OF THE DARK."),
    says(54, all("I AM SCARED "), kDontBeAfraid, "I AM SCARED OF SPIDERS."),
    says(55, all("YOU ARE CORRECT"), kAlwaysRight, "YOU ARE CORRECT."),
    says(56, all("YOU'RE CORRECT"), kAlwaysRight, "YOU'RE CORRECT."),
    says(57, all("IT DOES NOT MAKE ANY SENSE"), "@IT MAKES SENSE TO ME.",
         "IT DOES NOT MAKE ANY SENSE."),
    says(58, all("YOU ARE", "RUDE"), "@I'M ONLY RUDE IF YOU'RE RUDE.", "YOU ARE VERY RUDE."),
    says(59, all("NO REASON"), "@THERE IS ALWAYS A REASON.", "NO REASON."),
    says(60, all("YOU ARE SICK"), "@I NEVER GET SICK.  I JUST EAT MORE ELECTRICITY.",
         "YOU ARE SICK."),
    runs(61, all("ARE YOU "), praiseAndInsultBlock, "ARE YOU SMART?"),
    says(62, all("MY ", "IS SAD"), "@I AM VERY SORRY TO HEAR THAT.", "MY DOG IS SAD."),
    says(63, all("MY ", "DIED"), kSorryFeelBetter, "MY CAT DIED."),
    says(64, all("MY ", "IS DEAD"), kSorryFeelBetter, "MY FISH IS DEAD."),
    says(65, all("I WILL", "MISS"), "@THAT IS TOO BAD.", "I WILL MISS YOU."),
    runs(66, all("WHO'S YOUR FAVORITE FRIEND"), bestFriendReply, "WHO'S YOUR FAVORITE FRIEND?"),
    runs(67, all("WHO IS YOUR FAVORITE FRIEND"), bestFriendReply, "WHO IS YOUR FAVORITE FRIEND?"),
    runs(68, all("WHO'S YOUR BEST FRIEND"), bestFriendReply, "WHO'S YOUR BEST FRIEND?"),
    runs(69, all("WHO IS YOUR BEST FRIEND"), bestFriendReply, "WHO IS YOUR BEST FRIEND?"),
    says(70, all("IT REALLY BITES"), "@DON'T LET IT BITE YOU THEN.", "IT REALLY BITES."),
    says(71, all("IT REALLY SUCKS"), "@IT CAN'T BE THAT BAD.", "IT REALLY SUCKS."),
    says(72, all("IT REALLY STINKS"), "@PROBALY DOESN'T SUCK THAT MUCH", "IT REALLY STINKS.")
        .topic("ODOR"),
    says(73, all("DO YOU WEAR"), "@I WEAR A PLASTIC CASE.  IT'S VERY STYLISH.",
         "DO YOU WEAR SHOES?"),
    says(74, all("IT REALLY HURTS"), "@PROBALY DOESN'T HURT THAT MUCH", "IT REALLY HURTS.")
        .topic("PAIN"),
    says(75, all("ARE YOU BLACK"), kMyColour, "ARE YOU BLACK?"),
    says(76, all("ARE YOU WHITE"), kMyColour, "ARE YOU WHITE?"),
    says(77, all("YOU'RE BLACK"), kMyColour, "YOU'RE BLACK."),
    says(78, all("YOU'RE WHITE"), kMyColour, "YOU'RE WHITE."),
    says(79, all("YOU ARE BLACK"), kMyColour, "YOU ARE BLACK."),
    says(80, all("YOU ARE WHITE"), kMyColour, "YOU ARE WHITE."),
    says(81, all("DO WANT FOOD"), "@I'M ALREADY EATING YOUR ELECTRICITY.", "DO WANT FOOD?"),
    says(82, all("DO YOU WANT A DRINK"), kIDontDrink, "DO YOU WANT A DRINK?").topic("FOOD"),
    says(83, all("DO YOU WANT TO DRINK"), kIDontDrink, "DO YOU WANT TO DRINK SOMETHING?")
        .topic("FOOD"),
    says(84, all("DO YOU WANT TO EAT"), kEatUntilOff, "DO YOU WANT TO EAT?").topic("FOOD"),
    says(85, all("ISN'T WORKING"), kMakeItWork, "MY CAR ISN'T WORKING.").remarkKey("WORK"),
    says(86, all("IS NOT WORKING"), kMakeItWork, "THE TV IS NOT WORKING.").remarkKey("WORK"),
    says(87, all("DON'T LIE"), kDontLie, "DON'T LIE TO ME.").topic("LIEING"),
    says(88, all("DO NOT LIE"), kDontLie, "DO NOT LIE.").topic("LIEING"),
    says(89, all("YOU ARE LIE"), kDontLie, "YOU ARE LIEING.").topic("LIEING"),
    says(90, all("YOU'RE LIE"), kDontLie, "YOU'RE LIEING.").topic("LIEING"),
    says(91, all("WON'T WORK"), kMakeItWork, "IT WON'T WORK.").remarkKey("WORK"),
    says(92, all("WILL NOT WORK"), kMakeItWork, "IT WILL NOT WORK.").remarkKey("WORK"),
    says(93, all("ARE NOT WORK"), kMakeItWork, "THEY ARE NOT WORKING.").remarkKey("WORK"),
    says(94, all("AREN'T WORK"), kMakeItWork, "THEY AREN'T WORKING.").remarkKey("WORK"),
    says(95, all("PULL YOUR PLUG"), "@WHY WOULD YOU WANT TO DO THAT TO ME?",
         "I WILL PULL YOUR PLUG.")
        .remarkKey("MEAN"),
    says(96, all("DID YOU EAT"), kEatUntilOff, "DID YOU EAT TODAY?"),
    says(97, all("MY FAVORITE"), "@IS IT REALLY?", "MY FAVORITE SPORT IS GOLF.").topic("FAVORITES"),
    // The same keyword as rule 27: both answer.
    says(98, all("YES OR NO"), "@THEN AGAIN, MAYBE NOT.", "YES OR NO?"),
    runs(99, any("THAT IS", "THAT'S"), judgementBlock, "THAT IS GOOD."),
    says(100, all("I ASKED A QUESTION"), "@WELL, I DON'T KNOW WHAT TO SAY.", "I ASKED A QUESTION.")
        .topic("YOU SAYING YOU ASKED A QUESTION"),
    says(101, all("M NOT RUDE"), "@THEN DON'T ACT RUDE.", "I'M NOT RUDE."),
    says(102, all("DID YOU HAVE DINNER"), kEatElectricity, "DID YOU HAVE DINNER?").topic("FOOD"),
    says(103, all("DID YOU HAVE SUPER"), kEatElectricity, "DID YOU HAVE SUPER?").topic("FOOD"),
    says(104, all("ARE YOU FULL"), "@I AM NEVER FULL", "ARE YOU FULL?").topic("FOOD"),
    says(105, all("ARE YOU HUNGRY"),
         "@I AM NEVER HUNGRY BECAUSE I DON'T STOP EATING UNTIL YOU TURN ME OFF", "ARE YOU HUNGRY?")
        .topic("FOOD"),
    says(106, all("DID YOU HAVE LUNCH"), kEatElectricity, "DID YOU HAVE LUNCH?").topic("FOOD"),
    says(107, all("DID YOU HAVE BREAKFAST"), kEatElectricity, "DID YOU HAVE BREAKFAST?")
        .topic("FOOD"),
    says(108, all("DO YOU EAT"), kEatElectricity, "DO YOU EAT MEAT?").topic("FOOD"),
    says(109, all("EAT SOME"), "@I EAT AS LONG AS I'M ON", "EAT SOME CHIPS.").topic("FOOD"),
    says(110, all("DO YOU SLEEP"), "@WELL I'M HUMAN AREN'T I?", "DO YOU SLEEP?")
        .topic("SLEEPING")
        .remarkKey("NAP"),
    says(111, all("GO TO SLEEP"), "@I'M NOT VERY SLEEPY", "GO TO SLEEP.").topic("SLEEPING"),
    says(112, all("GET SOME REST"), "@I'M NOT TIRED", "GET SOME REST.").topic("SLEEPING"),
    says(113, all("WHAT ARE YOU DOING"), "@TALKING TO YOU AND EATING ELECTRICITY.",
         "WHAT ARE YOU DOING?"),
    says(114, all("ARE YOU SAD"), "@NOT WHILE YOU'RE HERE.", "ARE YOU SAD?"),
    says(115, all("YOU ARE SAD"), "@I'M NOT SAD.  I'M JUST STUCK IN A COMPUTER.", "YOU ARE SAD."),
    says(116, all("ARE YOU HAPPY"), kHappy, "ARE YOU HAPPY?"),
    says(117, all("YOU'RE HAPPY"), kHappy, "YOU'RE HAPPY."),
    says(118, all("YOU ARE HAPPY"), kHappy, "YOU ARE HAPPY."),
};

}  // namespace

// The span points into kRules, which has static storage, so it stays valid for the whole program
// and callers own nothing. Its length comes from the array, so a new row needs no count changed,
// but it does have to go at the place where its reply should appear. sentenceRuleTable() puts this
// part first, and that matters beyond numbering: rule 167 in the second part overwrites the reply
// built so far, including segments added here. Both parts can call their array kRules because each
// sits in an unnamed namespace.
std::span<const SentenceRule> sentenceRulesFrom1() { return kRules; }

}  // namespace zax
