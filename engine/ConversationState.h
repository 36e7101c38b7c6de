#pragma once
// The persona's memory of the conversation: 21 text slots that live for the
// whole run, and the module-level values that carry keys and flags from one
// pass or press to the next.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zax {

/// The slots, numbered as the record numbers them (1 to 21).
enum class Slot : int {
  annoyance = 1,
  insults = 2,
  swears = 3,
  hates = 4,
  keyboardBangs = 5,
  confusions = 6,
  compliments = 7,
  loves = 8,
  feelingsShared = 9,
  spare10 = 10,
  spare11 = 11,
  gender = 12,
  eyePhase = 13,
  unkindness = 14,
  passReply = 15,
  spare16 = 16,
  spare17 = 17,
  commandReply = 18,
  pendingQuestion = 19,
  followUpReply = 20,
  favouriteTopic = 21,
};

inline constexpr int kSlotCount = 21;

/// The slot's name ("annoyance", ..., "spare10"), or "" for a number out of range.
std::string_view slotName(int number);
/// The slot with the given name, if any.
std::optional<Slot> slotByName(std::string_view name);

class ConversationState {
 public:
  /// Every slot and value at its start value.
  ConversationState();

  /// Slot text by name.
  const std::string& text(Slot slot) const { return slots_[index(slot)]; }
  void set(Slot slot, std::string value) { slots_[index(slot)] = std::move(value); }
  /// Slot text by number (1..21).
  const std::string& text(int number) const;
  void set(int number, std::string value);
  /// A counter slot read as a number.
  long number(Slot slot) const;
  /// A counter slot written as decimal text.
  void setNumber(Slot slot, long value);

  /// What the main menu does every time it becomes active: slots 1 to 9 "0",
  /// 10 "", 11 "N/A", 12 "", 13 and 14 "0", 15 "". Slots 16 to 21 stay.
  void resetForMainMenu();

  // Module-level values, one each per program run.
  std::string yesNoTopic;               ///< answer key for a YES or NO
  std::string remarkTopic;              ///< answer key for the next sentence
  bool changeSubjectRequested = false;  ///< next remark opens with a change of subject
  std::string phraseReply;              ///< reply of the phrase rules
  bool isTalking = false;               ///< the face moves its mouth
  int talkTicks = 0;                    ///< mouth-animation ticks of the current reply
  bool learnedNotice = false;           ///< "I Learned Something new." is shown
  int jokeRequests = 0;                 ///< joke requests in this run of the program

 private:
  static std::size_t index(Slot slot) { return static_cast<std::size_t>(slot) - 1; }
  std::array<std::string, kSlotCount> slots_;
};

}  // namespace zax
