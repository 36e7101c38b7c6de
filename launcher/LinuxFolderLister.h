#pragma once
// Reading folders for the program walk straight from the kernel: one open
// and a few getdents64 calls per folder, the entry types taken from the
// listing so no file is looked at on its own.

#include <vector>

#include "launcher/FolderLister.h"

namespace zax {

class LinuxFolderLister final : public FolderLister {
 public:
  LinuxFolderLister();

  std::error_code list(const std::string& folder, bool (*wanted)(std::string_view name),
                       FolderListing& listing) override;

 private:
  std::vector<char> buffer_;  // one buffer for every folder of the walk
};

}  // namespace zax
