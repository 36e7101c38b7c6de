#include "knowledge/TextFiles.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace zax {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::error_code lastError() {
  // Some C libraries leave errno at 0 on a short write; report an I/O error then.
  return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

File openFile(const std::filesystem::path& path, const char* mode, std::error_code& error) {
  errno = 0;
  File file(std::fopen(path.c_str(), mode));
  if (!file) error = lastError();
  return file;
}

// Writes all bytes and closes the file; the first failure is the result.
std::error_code writeAndClose(File file, std::string_view bytes) {
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0;
  std::error_code error = written ? std::error_code{} : lastError();
  errno = 0;
  if (std::fclose(file.release()) != 0 && !error) error = lastError();
  return error;
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::error_code& error) {
  error.clear();
  File file = openFile(path, "rb", error);
  if (!file) return std::nullopt;
  std::string bytes;
  char block[64 * 1024];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, file.get());
    bytes.append(block, got);
    if (got < sizeof block) break;
  }
  if (std::ferror(file.get())) {
    error = lastError();
    return std::nullopt;
  }
  return bytes;
}

std::error_code appendFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  const auto oldSize = std::filesystem::file_size(path, error);
  const bool existed = !error;
  error.clear();
  File file = openFile(path, "ab", error);
  if (!file) return error;
  error = writeAndClose(std::move(file), bytes);
  if (error) {
    std::error_code ignored;
    if (existed) {
      std::filesystem::resize_file(path, oldSize, ignored);
    } else {
      std::filesystem::remove(path, ignored);
    }
  }
  return error;
}

std::error_code replaceFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path fresh = path;
  fresh += ".new";
  std::error_code error;
  File file = openFile(fresh, "wb", error);
  if (!file) return error;
  error = writeAndClose(std::move(file), bytes);
  if (!error) std::filesystem::rename(fresh, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
  }
  return error;
}

std::error_code removeFile(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return error;
}

}  // namespace zax
