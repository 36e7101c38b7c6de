// Wants and needs (I NEED MONEY, I WANT A FRIEND), then a few remarks that
// need an answer whatever was wanted.

#include "engine/WantsRules.h"

namespace zax {
namespace {

// Tested only when the sentence holds "I NEED" or "I WANT ".
// clang-format off
constexpr GroupRule kWants[] = {
    {.when = all("MONEY"), .reply = "@THEN GO GET A JOB.", .sample = "I NEED MONEY"},
    {.when = all("FOOD"), .reply = "@JUST DON'T EAT TOO MUCH.  YOU DON'T WANT TO GET FAT.",
     .sample = "I WANT FOOD"},
    {.when = all("A LIFE"), .reply = "@GET SOME FRIENDS", .sample = "I NEED A LIFE"},
    {.when = all("SOME FUN"), .reply = "@THEN GO OUT AND DO SOMETHING FUN.",
     .sample = "I WANT SOME FUN"},
    {.when = all("TO BE A"), .reply = "@THEN WHY DON'T YOU BECOME THAT?", .remarkKey = "DREAM",
     .sample = "I WANT TO BE A PILOT"},
    {.when = all("TO BUY"), .reply = "@THEN BUY IT.", .sample = "I WANT TO BUY A BOAT"},
    {.when = all("TO SELL"), .reply = "@WELL, I DON'T HAVE ANY MONEY.  GO ASK ONE OF YOUR FRIENDS",
     .sample = "I NEED TO SELL MY CAR"},
    {.when = all("A BOYFRIEND"), .reply = "@ANY ONE IN MIND?", .yesNoKey = "BOYFRIEND",
     .sample = "I WANT A BOYFRIEND"},
    {.when = all("A GIRLFRIEND"), .reply = "@ANY ONE IN MIND?", .yesNoKey = "GIRLFRIEND",
     .sample = "I WANT A GIRLFRIEND"},
    {.when = all("A FRIEND"), .reply = "@AREN'T I YOUR FRIEND?", .remarkKey = "FRIEND",
     .sample = "I NEED A FRIEND"},
};
// clang-format on

// Tested whether or not anything was wanted.
// clang-format off
constexpr GroupRule kWantsRemarks[] = {
    {.when = all("YOU ASKED ME"), .reply = "@DID I REALLY ASK YOU?", .sample = "YOU ASKED ME"},
    {.when = all("SCREW YOU"), .reply = "@SCREW YOURSELF", .topic = "YOUR RUDENSS", .unkindness = 1,
     .sample = "SCREW YOU"},
    {.when = all("SO AM I"), .reply = "@ARE YOU REALLY?", .sample = "SO AM I"},
    {.when = all("I AM LEAVING"), .reply = "@PLEASE DON'T LEAVE!", .sample = "I AM LEAVING"},
    {.when = all("I'M LEAVING"), .reply = "@PLEASE DON'T LEAVE!", .sample = "I'M LEAVING"},
    {.when = all("DO YOU KNOW"), .reply = "@I KNOW MYSELF AND I KNOW YOU, ",
     .follow = Follow::userName, .sample = "DO YOU KNOW ME"},
    {.when = all("TOO BAD"), .reply = "@ARE YOU TRYING TO BE RUDE SAYING \"TOO BAD\"?",
     .remarkKey = "RUDE", .unkindness = 1, .sample = "TOO BAD"},
    {.when = all("BE NICE"), .reply = "@I AM VERY NICE.  ARE YOU?", .question = 6,
     .sample = "BE NICE"},
    {.when = all("YOU FOOL"), .reply = "@WHO ARE YOU CALLING A FOOL?", .remarkKey = "RUDE",
     .sample = "YOU FOOL"},
    {.when = all("MAKING ME"), .reply = "@IS THAT GOOD?", .sample = "YOU ARE MAKING ME LAUGH"},
    {.when = all("YOU NERD"), .reply = "@WHO ARE YOU CALLING A NERD?", .topic = "NERDS",
     .remarkKey = "RUDE", .unkindness = 1, .sample = "YOU NERD"},
    {.when = all("YOU IDIOT"), .reply = "@WHO ARE YOU CALLING A IDIOT?", .remarkKey = "RUDE",
     .unkindness = 1, .sample = "YOU IDIOT"},
    {.when = all("SO WHAT"), .reply = "@SO THAT.", .sample = "SO WHAT"},
    {.when = all("YOU KNOW ANYTHING"), .reply = "@I KNOW A LOT OF THINGS",
     .sample = "DO YOU KNOW ANYTHING"},
    {.when = all("YOU CAN'T"), .reply = "@HOW WOULD YOU KNOW?", .remarkKey = "YDK",
     .sample = "YOU CAN'T SING"},
    {.when = all("YOU CANNOT"), .reply = "@HOW WOULD YOU KNOW?", .remarkKey = "YDK",
     .sample = "YOU CANNOT SING"},
    {.when = all("INTELLIGEN"), .reply = "@I AM VERY INTELLIGENT", .sample = "ARE YOU INTELLIGENT"},
};
// clang-format on

}  // namespace

// Runs two tables in turn on the same press, the first on a condition and the second without one,
// so a sentence can meet rows of both: "I NEED MONEY, SO WHAT" passes the check, holds MONEY for
// kWants and then SO WHAT for kWantsRemarks. Both calls use the pass name "wants", so that name
// alone does not tell which table a rule came from.
void wantsRules(Press& press) {
  // The rows of kWants hold just the thing wanted, so without this check "THE MONEY IS GONE" would
  // be told to get a job. The blank after I WANT keeps out "I WANTED"; I NEED has no such blank,
  // so "I NEEDED MONEY" gets through.
  if (findAny(press.sentence, {"I NEED", "I WANT "})) applyRules(kWants, "wants", press);
  // Stands outside the condition, so "TOO BAD" is tried here although nothing was wanted.
  applyRules(kWantsRemarks, "wants", press);
}

// The span points into a constexpr array at namespace scope, so it stays valid for the whole run
// and the caller frees nothing. The check for I NEED or I WANT is not part of the rows: the sample
// of a new row must hold one of them itself, as "I NEED A LIFE" does, or wantsRules will not reach
// the row.
std::span<const GroupRule> wantsTable() { return kWants; }
// These rows have no outer condition, so a sample can be the bare keyword, as with "SO WHAT".
std::span<const GroupRule> wantsRemarkTable() { return kWantsRemarks; }

}  // namespace zax
