#include "engine/ConversationState.h"

#include "base/Text.h"

namespace zax {
namespace {

struct SlotStart {
  std::string_view name;
  std::string_view startValue;
};

// In slot order, 1 to 21.
constexpr std::array<SlotStart, kSlotCount> kSlots = {{
    {"annoyance", "0"},      {"insults", "0"},     {"swears", "0"},           {"hates", "0"},
    {"keyboardBangs", "0"},  {"confusions", "0"},  {"compliments", "0"},      {"loves", "0"},
    {"feelingsShared", "0"}, {"spare10", ""},      {"spare11", "N/A"},        {"gender", ""},
    {"eyePhase", "0"},       {"unkindness", "0"},  {"passReply", ""},         {"spare16", ""},
    {"spare17", "0"},        {"commandReply", ""}, {"pendingQuestion", "-1"}, {"followUpReply", ""},
    {"favouriteTopic", ""},
}};

const std::string kNoSlot;

}  // namespace

std::string_view slotName(int number) {
  if (number < 1 || number > kSlotCount) return {};
  return kSlots[number - 1].name;
}

std::optional<Slot> slotByName(std::string_view name) {
  for (int n = 1; n <= kSlotCount; ++n) {
    if (kSlots[n - 1].name == name) return static_cast<Slot>(n);
  }
  return std::nullopt;
}

ConversationState::ConversationState() {
  for (int n = 1; n <= kSlotCount; ++n) slots_[n - 1] = std::string(kSlots[n - 1].startValue);
}

const std::string& ConversationState::text(int number) const {
  if (number < 1 || number > kSlotCount) return kNoSlot;
  return slots_[number - 1];
}

void ConversationState::set(int number, std::string value) {
  if (number >= 1 && number <= kSlotCount) slots_[number - 1] = std::move(value);
}

long ConversationState::number(Slot slot) const { return numberValue(text(slot)); }

void ConversationState::setNumber(Slot slot, long value) { set(slot, numberText(value)); }

void ConversationState::resetForMainMenu() {
  for (int n = 1; n <= 15; ++n) slots_[n - 1] = std::string(kSlots[n - 1].startValue);
}

}  // namespace zax
