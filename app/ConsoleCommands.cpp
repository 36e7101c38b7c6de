#include "app/ConsoleCommands.h"

#include <string>

#include "app/ConsoleSession.h"
#include "app/ProgramListBuild.h"
#include "persons/PersonFile.h"
#include "persons/PersonLifeCycle.h"

namespace zax {
namespace {

struct ConsoleCommand {
  std::string_view name;
  std::string_view usage;
  void (*run)(ConsoleSession& session, std::string_view arguments);
};

void help(ConsoleSession& session, std::string_view);
void programs(ConsoleSession& session, std::string_view arguments);
void updatePrograms(ConsoleSession& session, std::string_view);

void save(ConsoleSession& session, std::string_view) {
  auto context = session.personContext();
  savePerson(context, SaveCaller::menu);
}

// The File menu's load, with the path typed after the command in place of
// the open-file dialog; a second choice would be a cancelled dialog.
void load(ConsoleSession& session, std::string_view arguments) {
  auto context = session.personContext();
  bool chosen = false;
  const auto choosePath = [&]() -> std::string {
    if (chosen) return {};
    chosen = true;
    return std::string(arguments);
  };
  if (loadPerson(context, LoadCaller::chatMenu, choosePath) == LoadStatus::loaded) {
    session.reopenChat();
  }
}

void exitCommand(ConsoleSession& session, std::string_view) {
  auto context = session.personContext();
  if (exitChat(context) != ExitChoice::stay) session.finish(kExitNormal);
}

void computerName(ConsoleSession& session, std::string_view) {
  auto context = session.personContext();
  changeComputerName(context);
}

void personName(ConsoleSession& session, std::string_view) {
  auto context = session.personContext();
  changePersonName(context);
}

// The menu, in the order /help lists it.
constexpr ConsoleCommand kCommands[] = {
    {"/help", "/help", help},
    {"/save", "/save", save},
    {"/load", "/load PATH", load},
    {"/exit", "/exit", exitCommand},
    {"/programs", "/programs on|off", programs},
    {"/computer-name", "/computer-name", computerName},
    {"/person-name", "/person-name", personName},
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

// "Allow Program Executing": whether RUN ... and the like start programs.
void programs(ConsoleSession& session, std::string_view arguments) {
  if (arguments == "on" || arguments == "off") {
    session.host().programExecuting_ = arguments == "on";
    return;
  }
  session.io().printError("Usage: /programs on|off");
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
