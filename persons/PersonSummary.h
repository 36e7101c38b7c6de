#pragma once
// What the persona tells the user about them after a save or on exit.

#include <string>
#include <string_view>

#include "persons/Person.h"

namespace zax {

/// The menu form follows a save from the File menu; the exit form is shown on exit.
enum class SummaryForm { menu, exit };

/// How unkind the person was: the more insults, swearing and hate and the
/// fewer kind words, the higher.
double kindnessScore(const Person& person);

/// The verdict sentence for a kindness score.
std::string_view kindnessVerdict(double score);

/// 100 x annoyance / 17 with up to 15 significant digits and no trailing
/// zeros: 1 gives "5.88235294117647", 17 gives "100".
std::string annoyancePercent(long annoyance);

/// The summary: each sentence whose condition holds, in their fixed order.
std::string personSummary(const Person& person, SummaryForm form);

/// The message after a save: "Your file was automaticaly saved as BASE.ZAX ..." + summary.
std::string savedMessage(std::string_view fileBase, std::string_view summary);

/// The message on exit without saving: "Since you're erasing my memory ..." + summary.
std::string erasingMessage(std::string_view summary);

}  // namespace zax
