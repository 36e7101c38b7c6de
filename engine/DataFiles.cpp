#include "engine/DataFiles.h"

#include <system_error>

#include "engine/Text.h"

namespace zax {

std::filesystem::path findFileNoCase(const std::filesystem::path& folder, std::string_view name) {
  std::error_code error;
  const auto exact = folder / name;
  if (std::filesystem::exists(exact, error)) return exact;
  const std::string wanted = toUpper(name);
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (toUpper(it->path().filename().string()) == wanted) return it->path();
  }
  return exact;
}

std::optional<std::filesystem::path> findAsset(const DataFolders& folders, std::string_view name) {
  std::error_code error;
  auto candidate = findFileNoCase(folders.working, name);
  if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  for (const auto& folder : folders.assets) {
    candidate = findFileNoCase(folder, name);
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace zax
