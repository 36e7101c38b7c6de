#pragma once
// The ends of the programs this process started. The reaper writes down a
// child's end before it collects the child, so its process id keeps meaning
// "our child, ended" even after the system has given that id to another
// process.

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace zax {

/// How a child of ours ended.
struct ProcessEnd {
  bool known = true;        ///< false when the system could not tell (someone else collected it)
  int exitCode = 0;         ///< its exit status, when it exited
  int signal = 0;           ///< the signal that ended it; 0 when it exited
  std::string errorOutput;  ///< the last of what it wrote on its standard error, when kept
  /// Whether it is known to have failed: a non-zero exit status or a signal.
  bool failed() const { return known && (signal != 0 || exitCode != 0); }
};

/// What is known of a process id.
enum class ChildState {
  notOurs,  ///< no child of ours had it: ask the system
  running,  ///< our child, not yet ended (or its end not yet written down)
  ended,    ///< our child, ended: whatever has the id now is someone else
};

class ChildRecords {
 public:
  /// `pid` is a new child of ours (replacing what was written of an ended
  /// child that had the same id).
  void started(int pid);
  /// Our child `pid` has ended as `end`; written before it is collected.
  void ended(int pid, ProcessEnd end);
  ChildState state(int pid) const;
  /// How our child `pid` ended; nothing while it runs or when it is not ours.
  std::optional<ProcessEnd> end(int pid) const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<int, std::optional<ProcessEnd>> children_;
};

/// This process's children, as spawnDetached's reaper writes them down.
ChildRecords& ourChildren();

}  // namespace zax
