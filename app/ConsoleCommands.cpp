#include "app/ConsoleCommands.h"

#include <optional>
#include <string>

#include "app/ConsoleSession.h"
#include "app/ProgramListBuild.h"
#include "engine/Text.h"
#include "knowledge/Teaching.h"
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
void teach(ConsoleSession& session, std::string_view arguments);
void automaticLearning(ConsoleSession& session, std::string_view arguments);
void knowledgeFiles(ConsoleSession& session, std::string_view arguments);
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
    {"/teach", "/teach sentence|phrase REPLY", teach},
    {"/learning", "/learning on|off", automaticLearning},
    {"/knowledge", "/knowledge on|off", knowledgeFiles},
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

void usageError(ConsoleSession& session, std::string_view usage) {
  session.io().printError("Usage: " + std::string(usage));
}

// The teach window: REPLY becomes the answer to the line typed before.
void teach(ConsoleSession& session, std::string_view arguments) {
  const auto blank = arguments.find(' ');
  const std::string kindWord = toLower(arguments.substr(0, blank));
  const std::string_view reply =
      blank == std::string_view::npos ? std::string_view{} : arguments.substr(blank + 1);
  if (kindWord != "sentence" && kindWord != "phrase") {
    usageError(session, "/teach sentence|phrase REPLY");
    return;
  }
  const TaughtKind kind = kindWord == "phrase" ? TaughtKind::phrase : TaughtKind::sentence;
  const TaughtRecord taught = teachReplyRecord(session.engine().config().folders.working,
                                               session.previousInput(), reply, kind);
  session.showDisplay(taught.reply);
}

// "on" or "off" for a menu tick; nothing when it is neither.
std::optional<bool> tickArgument(std::string_view arguments) {
  const std::string word = toLower(trimView(arguments));
  if (word == "on") return true;
  if (word == "off") return false;
  return std::nullopt;
}

void automaticLearning(ConsoleSession& session, std::string_view arguments) {
  const auto tick = tickArgument(arguments);
  if (tick) {
    session.host().automaticLearning_ = *tick;
  } else {
    usageError(session, "/learning on|off");
  }
}

void knowledgeFiles(ConsoleSession& session, std::string_view arguments) {
  const auto tick = tickArgument(arguments);
  if (tick) {
    session.host().knowledgeFiles_ = *tick;
  } else {
    usageError(session, "/knowledge on|off");
  }
}

// "Allow Program Executing": whether RUN ... and the like start programs.
void programs(ConsoleSession& session, std::string_view arguments) {
  const auto tick = tickArgument(arguments);
  if (tick) {
    session.host().programExecuting_ = *tick;
  } else {
    usageError(session, "/programs on|off");
  }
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
