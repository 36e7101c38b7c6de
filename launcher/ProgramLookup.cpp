// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "launcher/ProgramLookup.h"

#include <string>
#include <unordered_map>

#include "base/Text.h"

namespace zax {
namespace {

// One record as a request sees it: the name it is found by, and the record
// of the program it starts.
struct Candidate {
  std::string key;  // trimmed, upper case
  const ProgramRecord* program;
};

struct Candidates {
  std::vector<Candidate> ownNames;
  std::vector<Candidate> otherNames;
};

// The first record of a path names the program; each later one is another
// name of it.
Candidates candidatesOf(const std::vector<ProgramRecord>& records) {
  Candidates candidates;
  std::unordered_map<std::string_view, const ProgramRecord*> programOfPath;
  for (const ProgramRecord& record : records) {
    const auto [known, isNew] = programOfPath.try_emplace(record.shortcutPath, &record);
    auto& list = isNew ? candidates.ownNames : candidates.otherNames;
    list.push_back({upperTrim(record.displayName), known->second});
  }
  return candidates;
}

const ProgramRecord* exactly(const std::vector<Candidate>& candidates, std::string_view name) {
  for (const Candidate& candidate : candidates) {
    if (candidate.key == name) return candidate.program;
  }
  return nullptr;
}

const ProgramRecord* containing(const std::vector<Candidate>& candidates, std::string_view name) {
  for (const Candidate& candidate : candidates) {
    if (candidate.key.find(name) != std::string::npos) return candidate.program;
  }
  return nullptr;
}

}  // namespace

std::optional<ProgramRecord> findProgram(const std::vector<ProgramRecord>& records,
                                         std::string_view name) {
  const Candidates candidates = candidatesOf(records);
  const ProgramRecord* found = exactly(candidates.ownNames, name);
  if (!found) found = containing(candidates.ownNames, name);
  if (!found) found = exactly(candidates.otherNames, name);
  if (!found) found = containing(candidates.otherNames, name);
  if (!found) return std::nullopt;
  return *found;
}

}  // namespace zax
