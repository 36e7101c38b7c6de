// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "desktop/SetupPackage.h"

#include <algorithm>

namespace zax {

std::optional<TaskId> SetupPackage::startUnpacker(TaskLauncher& tasks) {
  noteUnpackerEnd(tasks);
  if (running_) return running_;
  removeUnpackedFiles(unpacked_);
  unpacked_.clear();
  ended_.reset();
  const auto command = unpackCommand(places_);
  if (!command) return std::nullopt;
  before_ = unpackedFiles(places_.working);
  running_ = tasks.startTask(*command, places_.working, ShowStyle::minimisedNoFocus);
  return running_;
}

std::optional<TaskEnd> SetupPackage::unpackerEnd(TaskLauncher& tasks) {
  noteUnpackerEnd(tasks);
  return ended_;
}

std::optional<TaskId> SetupPackage::startInstaller(TaskLauncher& tasks) {
  noteUnpackerEnd(tasks);
  // An end the system could not tell is no success either.
  if (!ended_ || !ended_->known || ended_->failed()) return std::nullopt;
  const auto command = installerCommand(unpacked_);
  if (!command) return std::nullopt;
  return tasks.startTask(*command, places_.working, ShowStyle::maximised);
}

void SetupPackage::removeAll(TaskLauncher& tasks) {
  noteUnpackerEnd(tasks);
  removeUnpackedFiles(unpacked_);
  unpacked_.clear();
  removeSetupFiles(places_.working);
}

void SetupPackage::noteUnpackerEnd(TaskLauncher& tasks) {
  if (!running_) return;
  ended_ = tasks.taskEnded(*running_);
  if (!ended_) return;
  running_.reset();
  // The unpacker writes over nothing: a package file that was not there
  // before it started is its own, also when it failed later on.
  unpacked_ = unpackedFiles(places_.working);
  std::erase_if(unpacked_, [&](const UnpackedFile& file) {
    return std::any_of(before_.begin(), before_.end(),
                       [&](const UnpackedFile& old) { return old.path == file.path; });
  });
}

}  // namespace zax
