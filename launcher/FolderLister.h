#pragma once
// How the program walk reads a folder: the names of its subfolders and of
// the files it wants, nothing more. The system's implementation lives with
// the platform; tests wrap it to make a folder fail.

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zax {

/// One folder's names, in the order the file system gives them.
struct FolderListing {
  std::vector<std::string> folders;  ///< real subfolders, never symbolic links to folders
  std::vector<std::string> files;    ///< the other entries whose names were wanted

  void clear() {
    folders.clear();
    files.clear();
  }
};

class FolderLister {
 public:
  virtual ~FolderLister() = default;
  /// Fills `listing` with the subfolders of `folder` and those of its other
  /// entries for which `wanted(name)` holds ("." and ".." left out). The
  /// error of the system when the folder cannot be read.
  virtual std::error_code list(const std::string& folder, bool (*wanted)(std::string_view name),
                               FolderListing& listing) = 0;
};

}  // namespace zax
