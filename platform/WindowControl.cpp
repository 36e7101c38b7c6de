#include "platform/WindowControl.h"

#include <signal.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/ChildExits.h"

namespace zax {

bool processRunning(TaskId task) { return processRunning(task, ourChildren()); }

bool processRunning(TaskId task, const ChildRecords& children) {
  if (task <= 0) return false;
  if (children.state(task) == ChildState::ended) return false;
  if (::kill(task, 0) != 0 && errno != EPERM) return false;
  // An ended child nobody has collected yet still answers kill(); its state
  // in /proc says it is a zombie.
  std::ifstream stat("/proc/" + std::to_string(task) + "/stat");
  std::string text;
  std::getline(stat, text);
  const auto nameEnd = text.rfind(')');
  return nameEnd == std::string::npos || nameEnd + 2 >= text.size() || text[nameEnd + 2] != 'Z';
}

bool NoWindowControl::taskRunning(TaskId task) { return processRunning(task); }

}  // namespace zax
