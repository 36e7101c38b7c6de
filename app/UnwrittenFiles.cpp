// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "app/UnwrittenFiles.h"

namespace zax {

std::optional<std::string> UnwrittenFileNotices::firstNotice(const std::filesystem::path& file,
                                                             const std::error_code& error) {
  // Named in full: the working folder is the current folder, so a
  // relative name would tell nothing.
  std::error_code noCurrentFolder;
  auto named = std::filesystem::absolute(file, noCurrentFolder);
  if (noCurrentFolder) named = file;
  named = named.lexically_normal();
  if (!told_.insert(named).second) return std::nullopt;
  return "omnizax: cannot write " + named.string() + " (" + error.message() +
         "): what is learned is not kept";
}

}  // namespace zax
