#include "platform/WindowControl.h"

#include <signal.h>

#include <cerrno>
#include <string>

#include "platform/ChildExits.h"
#include "platform/ProcStat.h"

namespace zax {

bool processRunning(TaskId task) { return processRunning(task, ourChildren()); }

bool processRunning(TaskId task, const ChildRecords& children) {
  if (task <= 0) return false;
  if (children.state(task) == ChildState::ended) return false;
  if (::kill(task, 0) != 0 && errno != EPERM) return false;
  // An ended child nobody has collected yet still answers kill(); its state
  // in /proc says it is a zombie.
  const std::string fields = procStatFieldsAfterName("/proc/" + std::to_string(task) + "/stat");
  return fields.empty() || fields.front() != 'Z';
}

bool NoWindowControl::taskRunning(TaskId task) { return processRunning(task); }

}  // namespace zax
