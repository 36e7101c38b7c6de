// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "app/HistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "base/Descriptor.h"
#include "base/TextFiles.h"

namespace zax {
namespace {

namespace fs = std::filesystem;

std::string lastErrorText() { return std::strerror(errno != 0 ? errno : EIO); }

// Opens `path` with `flags` (O_CREAT makes it 0600), never through a
// symbolic link and never waiting on a FIFO; the descriptor when it is a
// plain file of the user's (made 0600 when others could read it), else -1
// with the reason in `problem`. The checks are made on the descriptor, so a
// name swapped after a look at it cannot slip past.
int openOwnPlainFile(const fs::path& path, int flags, std::string& problem) {
  Descriptor fd(::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
  if (fd.get() < 0) {
    const int error = errno;
    struct stat link;
    if (error == ELOOP && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      problem = "it is a symbolic link";
    } else if (error == EISDIR) {
      problem = "it is not a plain file";
    } else {
      problem = std::strerror(error);
    }
    return -1;
  }
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) {
    problem = lastErrorText();
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    problem = "it is not a plain file";
    return -1;
  }
  if (status.st_uid != ::geteuid()) {
    problem = "it belongs to another user";
    return -1;
  }
  if ((status.st_mode & 07777) != 0600 && ::fchmod(fd.get(), 0600) != 0) {
    problem = "it cannot be made readable by you alone: " + lastErrorText();
    return -1;
  }
  return fd.release();
}

// The file's last kHistoryReadLimit bytes (all of a smaller file); `cut`
// tells that the beginning was left unread.
std::optional<std::string> readTail(int fd, bool& cut, std::string& problem) {
  struct stat status;
  if (::fstat(fd, &status) != 0) {
    problem = lastErrorText();
    return std::nullopt;
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);
  const std::uint64_t start = size > kHistoryReadLimit ? size - kHistoryReadLimit : 0;
  cut = start > 0;
  std::string bytes(static_cast<std::size_t>(size - start), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t read =
        ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(start + got));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      problem = lastErrorText();
      return std::nullopt;
    }
    if (read == 0) break;  // it shrank meanwhile
    got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  return bytes;
}

std::string joined(const std::deque<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace

std::optional<HistoryFile> HistoryFile::open(const fs::path& path, std::string& problem) {
  problem.clear();
  std::error_code folderError;
  fs::create_directories(path.parent_path(), folderError);
  if (folderError) {
    problem = folderError.message();
    return std::nullopt;
  }
  const Descriptor fd(openOwnPlainFile(path, O_RDONLY | O_CREAT, problem));
  if (fd.get() < 0) return std::nullopt;
  bool cut = false;
  const auto bytes = readTail(fd.get(), cut, problem);
  if (!bytes) return std::nullopt;

  HistoryFile history(path);
  std::string_view rest = *bytes;
  // What precedes the first line end of a tail is the end of a line cut off.
  if (cut) {
    const auto firstEnd = rest.find('\n');
    rest.remove_prefix(firstEnd == std::string_view::npos ? rest.size() : firstEnd + 1);
  }
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty()) continue;
    history.lines_.emplace_back(line);
    if (history.lines_.size() > static_cast<std::size_t>(kHistoryLines)) history.lines_.pop_front();
  }
  // A file with more lines than are kept (or any other bytes) is cut down
  // to exactly what is kept.
  if (cut || joined(history.lines_) != *bytes) {
    problem = history.rewrite();
    if (!problem.empty()) return std::nullopt;
  }
  return history;
}

std::string HistoryFile::append(const std::string& line) {
  std::string problem;
  const Descriptor fd(openOwnPlainFile(path_, O_WRONLY | O_APPEND | O_CREAT, problem));
  if (fd.get() < 0) return problem;
  // No half line stays behind to join the next one.
  if (const auto error = appendToOpenFile(fd.get(), line + '\n')) return error.message();
  lines_.push_back(line);
  if (lines_.size() <= static_cast<std::size_t>(kHistoryLines)) return "";
  lines_.pop_front();
  return rewrite();
}

std::string HistoryFile::rewrite() {
  const auto error = replaceFileBytes(path_, joined(lines_), FileAccess::userOnly);
  return error ? error.message() : "";
}

}  // namespace zax
