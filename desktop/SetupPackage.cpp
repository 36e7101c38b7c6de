// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "desktop/SetupPackage.h"

#include <algorithm>

namespace zax {

std::optional<TaskId> SetupPackage::startUnpacker(TaskLauncher& tasks) {
  noteUnpackerEnd(tasks);
  if (last_.running) return last_.running;
  // What the last unpacking put there goes, and is forgotten with it.
  removeUnpackedFiles(last_.made);
  last_ = {};
  const auto command = unpackCommand(places_);
  if (!command) return std::nullopt;
  last_.before = unpackedFiles(places_.working);
  last_.running = tasks.startTask(*command, places_.working, ShowStyle::minimisedNoFocus);
  return last_.running;
}

std::optional<TaskEnd> SetupPackage::unpackerEnd(TaskLauncher& tasks) {
  noteUnpackerEnd(tasks);
  return last_.ended;
}

std::optional<TaskId> SetupPackage::startInstaller(TaskLauncher& tasks) {
  noteUnpackerEnd(tasks);
  const auto& ended = last_.ended;
  // An end the system could not tell is no success either.
  if (!ended || !ended->known || ended->failed()) return std::nullopt;
  const auto command = installerCommand(last_.made);
  if (!command) return std::nullopt;
  return tasks.startTask(*command, places_.working, ShowStyle::maximised);
}

void SetupPackage::removeAll(TaskLauncher& tasks) {
  noteUnpackerEnd(tasks);
  removeUnpackedFiles(last_.made);
  removeSetupFiles(places_.working);
}

void SetupPackage::noteUnpackerEnd(TaskLauncher& tasks) {
  if (!last_.running) return;
  last_.ended = tasks.taskEnded(*last_.running);
  if (!last_.ended) return;
  last_.running.reset();
  // The unpacker writes over nothing: a package file that was not there
  // before it started is its own, also when it failed later on.
  last_.made = unpackedFiles(places_.working);
  std::erase_if(last_.made, [&](const UnpackedFile& file) {
    return std::any_of(last_.before.begin(), last_.before.end(),
                       [&](const UnpackedFile& old) { return old.path == file.path; });
  });
}

}  // namespace zax
