#include "app/ConsoleSession.h"

#include "app/ChatPress.h"
#include "app/ConsoleCommands.h"
#include "base/Text.h"
#include "persons/NewPerson.h"
#include "persons/PersonLifeCycle.h"

namespace zax {
namespace {

constexpr std::string_view kGreeting = "HI!  TYPE TO ME.";

std::optional<Gender> genderFromAnswer(std::string_view answer) {
  const std::string text = upperTrim(answer);
  if (text == "M" || text == "MALE") return Gender::male;
  if (text == "F" || text == "FEMALE") return Gender::female;
  return std::nullopt;
}

}  // namespace

ConsoleSession::ConsoleSession(const Options& options, ConsoleIo& io, EngineConfig config,
                               std::unique_ptr<Random> random, std::unique_ptr<Clock> clock,
                               std::unique_ptr<Shell> shell)
    : options_(options),
      io_(io),
      random_(std::move(random)),
      clock_(std::move(clock)),
      shell_(std::move(shell)),
      host_(io, *shell_),
      engine_(state_, host_, chat_, *random_, *clock_, std::move(config)) {
  if (options_.trace) engine_.setTrace(&trace_);
}

bool ConsoleSession::start() {
  state_.resetForMainMenu();  // the main menu's activation
  if (!startPerson()) return false;
  io_.print(kGreeting);
  return true;
}

int ConsoleSession::run() {
  if (!start()) return kExitNormal;
  while (!finishStatus_) {
    const auto line = io_.readLine();
    if (!line) return kExitNormal;  // end of input: no save
    if (!handleLine(*line)) return kExitEnded;
  }
  return *finishStatus_;
}

// The new-person window: the gender's button, then "WHAT IS YOUR NAME?".
bool ConsoleSession::startPerson() {
  for (;;) {
    std::optional<Gender> gender;
    if (options_.gender) gender = *options_.gender == 'F' ? Gender::female : Gender::male;
    while (!gender) {
      const auto answer = io_.ask("New Male Person or New Female Person? (M/F)");
      if (!answer) return false;
      gender = genderFromAnswer(*answer);
    }
    std::optional<std::string> typed = options_.name;
    if (!typed) typed = io_.ask("WHAT IS YOUR NAME?");
    if (!typed) return false;
    auto context = personContext();
    if (!startNewPerson(context, *gender, typed)) {
      // A male person needs a name; the window stays open for another try.
      if (options_.name) return false;
      continue;
    }
    followPersonName(chat_);  // the chat window opens
    return true;
  }
}

PersonContext ConsoleSession::personContext() {
  return PersonContext{engine_.config().folders.working, state_, chat_, host_};
}

void ConsoleSession::reopenChat() {
  chat_.resetWindowSettings();
  followPersonName(chat_);
}

bool ConsoleSession::handleLine(const std::string& line) {
  if (!line.empty() && line.front() == '/') {
    runConsoleCommand(*this, line);
    return true;
  }
  previousInput_ = line;
  trace_.clear();
  const Outcome outcome = pressChatOk(engine_, chat_, host_, speech_, line);
  if (options_.trace) printTrace();
  if (outcome.programEnds) return false;
  io_.print(outcome.display);
  return true;
}

void ConsoleSession::printTrace() {
  for (const auto& sentence : trace_.sentences()) {
    std::string text = "trace: \"" + cp1252ToUtf8(sentence.text) + "\":";
    for (const auto& rule : sentence.rules) text += " [" + rule + "]";
    if (sentence.rules.empty()) text += " (no rule)";
    io_.printError(text);
  }
}

}  // namespace zax
