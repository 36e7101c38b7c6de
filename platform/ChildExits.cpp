#include "platform/ChildExits.h"

namespace zax {

void ChildRecords::started(int pid) {
  const std::lock_guard lock(mutex_);
  children_[pid] = std::nullopt;
}

void ChildRecords::ended(int pid, ProcessEnd end) {
  const std::lock_guard lock(mutex_);
  children_[pid] = std::move(end);
}

ChildState ChildRecords::state(int pid) const {
  const std::lock_guard lock(mutex_);
  const auto found = children_.find(pid);
  if (found == children_.end()) return ChildState::notOurs;
  return found->second ? ChildState::ended : ChildState::running;
}

std::optional<ProcessEnd> ChildRecords::end(int pid) const {
  const std::lock_guard lock(mutex_);
  const auto found = children_.find(pid);
  if (found == children_.end()) return std::nullopt;
  return found->second;
}

ChildRecords& ourChildren() {
  // Never destroyed: reaper threads may still write to it while the
  // program ends.
  static auto* records = new ChildRecords;
  return *records;
}

}  // namespace zax
