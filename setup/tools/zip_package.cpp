// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
// zip_package: the build's packer of the speech program's package.
//
//   zip_package ARCHIVE TIME FILE...
//
// Writes ARCHIVE holding the FILEs, each stamped TIME (seconds since 1970,
// as SOURCE_DATE_EPOCH gives it) in UTC, so that two builds of the same
// sources give the same archive. Exit status: 0 written, 1 failed, 2 usage.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "setup/PackZip.h"

int main(int argc, char** argv) {
  char* end = nullptr;
  const long long time = argc > 2 ? std::strtoll(argv[2], &end, 10) : -1;
  if (argc < 4 || end == argv[2] || *end != '\0' || time < 0) {
    std::fprintf(stderr, "usage: zip_package ARCHIVE TIME FILE...\n");
    return 2;
  }
  // The zip's date and hour fields are local time: the same on every machine.
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  const std::vector<std::filesystem::path> files(argv + 3, argv + argc);
  const std::string failed = zax::packZip(argv[1], files, time);
  if (!failed.empty()) {
    std::fprintf(stderr, "zip_package: %s: %s\n", argv[1], failed.c_str());
    return 1;
  }
  return 0;
}
