#include "app/ConsoleCommands.h"

#include <optional>
#include <string>

#include "app/ConsoleSession.h"
#include "app/ProgramListBuild.h"
#include "base/Text.h"
#include "knowledge/Teaching.h"
#include "persons/PersonFile.h"
#include "persons/PersonLifeCycle.h"

namespace zax {
namespace {

// One row per menu command. A command either runs its function or, for a
// menu tick, sets the chat's switch to "on" or "off".
struct ConsoleCommand {
  std::string_view name;
  std::string_view arguments;  ///< what follows the name, as /help shows it
  /// Runs the command; false when the arguments do not fit, so the usage shows.
  bool (*run)(ConsoleSession& session, std::string_view arguments) = nullptr;
  bool ChatModel::*tick = nullptr;
};

bool help(ConsoleSession& session, std::string_view);

bool save(ConsoleSession& session, std::string_view) {
  auto context = session.personContext();
  savePerson(context, SaveCaller::menu);
  return true;
}

// The File menu's load, with the path typed after the command in place of
// the open-file dialog; a second choice would be a cancelled dialog.
bool load(ConsoleSession& session, std::string_view arguments) {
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
  return true;
}

bool exitCommand(ConsoleSession& session, std::string_view) {
  auto context = session.personContext();
  if (exitChat(context) != ExitChoice::stay) session.finish(kExitNormal);
  return true;
}

// The teach window: REPLY becomes the answer to the line typed before.
bool teach(ConsoleSession& session, std::string_view arguments) {
  const auto blank = arguments.find(' ');
  const std::string kindWord = toLower(arguments.substr(0, blank));
  const std::string_view reply =
      blank == std::string_view::npos ? std::string_view{} : arguments.substr(blank + 1);
  if (kindWord != "sentence" && kindWord != "phrase") return false;
  const TaughtKind kind = kindWord == "phrase" ? TaughtKind::phrase : TaughtKind::sentence;
  const TaughtRecord taught = teachReplyRecord(session.engine().config().folders.working,
                                               session.previousInput(), reply, kind);
  session.showDisplay(taught.reply);
  return true;
}

bool computerName(ConsoleSession& session, std::string_view) {
  auto context = session.personContext();
  changeComputerName(context);
  return true;
}

bool personName(ConsoleSession& session, std::string_view) {
  auto context = session.personContext();
  changePersonName(context);
  return true;
}

// The chat window's "Update Program List": walk, write PROGRAMS.DAT, and
// say how many programs it holds.
bool updatePrograms(ConsoleSession& session, std::string_view) {
  SilentMusic music;
  const auto build =
      buildProgramList(programScanRoots(session.options().scanRoot), session.host(), music, true);
  if (build.saved) session.io().print("Programs in the list: " + std::to_string(build.written));
  return true;
}

// The menu, in the order /help lists it.
constexpr ConsoleCommand kCommands[] = {
    {"/help", "", help},
    {"/save", "", save},
    {"/load", "PATH", load},
    {"/exit", "", exitCommand},
    {"/teach", "sentence|phrase REPLY", teach},
    {"/learning", "on|off", nullptr, &ChatModel::automaticLearning},
    {"/knowledge", "on|off", nullptr, &ChatModel::knowledgeFiles},
    {"/programs", "on|off", nullptr, &ChatModel::programExecuting},
    {"/computer-name", "", computerName},
    {"/person-name", "", personName},
    {"/update-programs", "", updatePrograms},
};

std::string usage(const ConsoleCommand& command) {
  std::string text(command.name);
  if (!command.arguments.empty()) text.append(" ").append(command.arguments);
  return text;
}

std::string commandList() {
  std::string list;
  for (const auto& command : kCommands) {
    if (!list.empty()) list += ", ";
    list += usage(command);
  }
  return list;
}

bool help(ConsoleSession& session, std::string_view) {
  session.io().print("Commands: " + commandList());
  return true;
}

// "on" or "off" for a menu tick; false when it is neither.
bool setTick(ConsoleSession& session, bool ChatModel::*tick, std::string_view arguments) {
  const std::string word = toLower(trimView(arguments));
  if (word != "on" && word != "off") return false;
  session.chat().*tick = word == "on";
  return true;
}

}  // namespace

void runConsoleCommand(ConsoleSession& session, std::string_view line) {
  const auto blank = line.find(' ');
  const std::string_view name = line.substr(0, blank);
  const std::string_view arguments =
      blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
  for (const auto& command : kCommands) {
    if (command.name != name) continue;
    const bool fits =
        command.run ? command.run(session, arguments) : setTick(session, command.tick, arguments);
    if (!fits) session.io().printError("Usage: " + usage(command));
    return;
  }
  session.io().printError("Unknown command " + std::string(name) + ". Commands: " + commandList());
}

}  // namespace zax
