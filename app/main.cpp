// Omni ZAX: a persona that chats in typed English.

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/ConsoleSession.h"
#include "app/Options.h"
#include "app/ProgramListBuild.h"
#include "app/ProgramStart.h"
#include "app/TerminalLineReader.h"
#include "app/TerminalSafeOutput.h"
#include "base/Text.h"
#include "platform/WorkingFolder.h"
#include "ui/DesktopMain.h"

namespace zax {
namespace {

// The home page the persona names, unless an option or OMNIZAX_HOME_PAGE says otherwise.
constexpr const char* kHomePageAddress = "https://omnizax.example.org/";

std::string homePage(const Options& options) {
  if (options.homePage) return utf8ToCp1252(*options.homePage);
  if (const char* address = std::getenv("OMNIZAX_HOME_PAGE"); address && *address) {
    return utf8ToCp1252(address);
  }
  return kHomePageAddress;
}

bool startsInWindows(const Options& options) {
  return !options.console && !options.buildProgramList && displayAvailable();
}

// Exit status of --build-program-list when PROGRAMS.DAT could not be written.
constexpr int kExitFailed = 1;

// --build-program-list: walk, write PROGRAMS.DAT, print the number of records.
int buildProgramListAndExit(const Options& options) {
  StandardErrorDialogs dialogs;
  SilentMusic music;
  const auto build = buildProgramList(programScanRoots(options.scanRoot), dialogs, music, false);
  if (!build.saved) return kExitFailed;
  std::cout << build.written << '\n';
  return kExitNormal;
}

int run(int& argc, char** argv, Options options) {
  // The scan root is named from where the program was started, not from the
  // data folder it moves into.
  if (options.scanRoot) options.scanRoot = programScanRoots(options.scanRoot).front();
  const auto folder =
      options.dataFolder ? std::filesystem::path(*options.dataFolder) : defaultDataFolder();
  const DataFolderUse use = options.sharedData   ? DataFolderUse::shared
                            : options.dataFolder ? DataFolderUse::ownOnly
                                                 : DataFolderUse::ownMadePrivate;
  if (const auto error = enterWorkingFolder(folder, use)) {
    std::cerr << "omnizax: " << *error << '\n';
    // Started from the desktop's menu, nobody sees standard error.
    if (startsInWindows(options)) showStartRefusal(argc, argv, *error);
    return kExitUsage;
  }
  if (options.buildProgramList) return buildProgramListAndExit(options);
  EngineConfig config;
  config.folders.working = ".";
  config.folders.assets = installedAssetFolders();
  config.homePageAddress = homePage(options);

  if (startsInWindows(options)) return runDesktop(argc, argv, options, std::move(config));

  std::unique_ptr<Random> random =
      options.seed ? std::make_unique<ClockRandom>(*options.seed) : std::make_unique<ClockRandom>();
  ConsoleIo io(std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0);
  // Line editing and the history where a person types at a terminal; a
  // pipe's lines are read exactly as they come.
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    io.readFrom(std::make_unique<TerminalLineReader>(consoleHistoryFile()));
  }
  ConsoleSession session(options, io, std::move(config), std::move(random),
                         std::make_unique<SystemClock>(), makeProgramShell());
  return session.run();
}

}  // namespace
}  // namespace zax

int main(int argc, char** argv) {
  // Everything the program writes to a terminal, from here on.
  const zax::TerminalSafeStandardStreams terminalSafe;
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = zax::parseOptions(args);
  if (auto* error = std::get_if<zax::UsageError>(&parsed)) {
    std::cerr << "omnizax: " << error->message << "\n" << zax::usageText();
    return zax::kExitUsage;
  }
  const auto& options = std::get<zax::Options>(parsed);
  if (options.help) {
    std::cout << zax::usageText();
    return zax::kExitNormal;
  }
  if (options.version) {
    std::cout << zax::versionText();
    return zax::kExitNormal;
  }
  return zax::run(argc, argv, options);
}
