#include "app/ConsoleCommands.h"

#include <string>

#include "app/ConsoleSession.h"
#include "app/ProgramListBuild.h"

namespace zax {
namespace {

struct ConsoleCommand {
  std::string_view name;
  std::string_view usage;
  void (*run)(ConsoleSession& session, std::string_view arguments);
};

void help(ConsoleSession& session, std::string_view);
void updatePrograms(ConsoleSession& session, std::string_view);

// The menu, in the order /help lists it.
constexpr ConsoleCommand kCommands[] = {
    {"/help", "/help", help},
    {"/update-programs", "/update-programs", updatePrograms},
};

std::string commandList() {
  std::string list;
  for (const auto& command : kCommands) {
    if (!list.empty()) list += ", ";
    list += command.usage;
  }
  return list;
}

void help(ConsoleSession& session, std::string_view) {
  session.io().print("Commands: " + commandList());
}

// The chat window's "Update Program List": walk, write PROGRAMS.DAT, and
// say how many programs it holds.
void updatePrograms(ConsoleSession& session, std::string_view) {
  SilentMusic music;
  const auto build = buildProgramList(programScanRoots(session.options().scanRoot),
                                      session.host(), music, true);
  if (build.saved) session.io().print("Programs in the list: " + std::to_string(build.written));
}

}  // namespace

void runConsoleCommand(ConsoleSession& session, std::string_view line) {
  const auto blank = line.find(' ');
  const std::string_view name = line.substr(0, blank);
  const std::string_view arguments =
      blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
  for (const auto& command : kCommands) {
    if (command.name == name) {
      command.run(session, arguments);
      return;
    }
  }
  session.io().printError("Unknown command " + std::string(name) + ". Commands: " + commandList());
}

}  // namespace zax
