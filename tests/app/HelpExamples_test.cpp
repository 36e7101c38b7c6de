// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// Every example the help gives, tried in the console against the answer it
// promises. The help marks them: each element of class "example" is one
// conversation of a new person; each <kbd> in it is a line typed, in order,
// and a <samp> after it is how the answer to that line begins, a <var>
// standing for any text. The examples are read from the help file itself,
// so one added there is tried too.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/ScopedEnvironment.h"

namespace zax {
namespace {

using test::TempFolder;

struct Step {
  std::string typed;
  std::optional<std::string> promise;  ///< how the answer begins, as the help shows it
  std::optional<std::regex> answer;    ///< the promise, its <var>s standing for any text
};

struct Example {
  std::string source;  ///< the example's text in the help, to name it
  std::vector<Step> steps;
};

std::string helpText() {
  std::ifstream in(OMNIZAX_SOURCE_DIR "/assets/OMNIZAX.HLP", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Runs of blanks and line ends as one blank, none at the ends: as a browser
// shows the help's text, and as the answers are compared.
std::string collapseBlanks(const std::string& text) {
  std::string collapsed = std::regex_replace(text, std::regex(R"(\s+)"), " ");
  const auto first = collapsed.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return collapsed.substr(first, collapsed.find_last_not_of(' ') - first + 1);
}

// The text of a help fragment without markup, its blanks as they stand; an
// entity or a tag this does not know fails the test, rather than being
// compared as it stands.
std::string plainText(const std::string& html) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"},
  };
  EXPECT_EQ(html.find('<'), std::string::npos) << "markup in an example: " << html;
  std::string text = html;
  for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
    bool known = false;
    for (const auto& [entity, character] : kEntities) {
      if (text.compare(at, std::strlen(entity), entity) != 0) continue;
      text.replace(at, std::strlen(entity), character);
      known = true;
      break;
    }
    EXPECT_TRUE(known) << "an entity the test does not know: " << text.substr(at, 8);
  }
  return text;
}

std::string escapedForRegex(const std::string& text) {
  return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// A <samp>'s promise, and the pattern an answer must begin with.
void readPromise(const std::string& samp, Step& step) {
  static const std::regex kVar(R"(<var>[^<]*</var>)");
  const std::string promise = collapseBlanks(samp);
  std::string pattern = "^";
  std::sregex_token_iterator part(promise.begin(), promise.end(), kVar, {-1, 0}), end;
  for (; part != end; ++part) {
    const std::string piece = *part;
    pattern += piece.starts_with("<var>") ? ".+?" : escapedForRegex(plainText(piece));
  }
  step.promise = promise;
  step.answer = std::regex(pattern);
}

std::vector<Example> helpExamples(const std::string& help) {
  static const std::regex kExample(R"(<(li|p) class="example">([\s\S]*?)</\1>)");
  static const std::regex kPart(R"(<(kbd|samp)>([\s\S]*?)</\1>)");
  std::vector<Example> examples;
  for (std::sregex_iterator found(help.begin(), help.end(), kExample), end; found != end; ++found) {
    Example example{collapseBlanks((*found)[2]), {}};
    const std::string body = (*found)[2];
    for (std::sregex_iterator part(body.begin(), body.end(), kPart); part != end; ++part) {
      if ((*part)[1] == "kbd") {
        example.steps.push_back({collapseBlanks(plainText((*part)[2])), {}, {}});
      } else {
        EXPECT_FALSE(example.steps.empty()) << "an answer before any line typed: " << body;
        if (!example.steps.empty()) readPromise((*part)[2], example.steps.back());
      }
    }
    examples.push_back(std::move(example));
  }
  return examples;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The programs the help's examples start: a desktop's menu with a painting
// program, a calculator, a solitaire game and a text editor, each under a
// name of its own.
class HelpExamples : public ::testing::Test {
 protected:
  HelpExamples() {
    std::filesystem::create_directories(programs / "menu");
    std::filesystem::create_directories(programs / "home");
    home.set("HOME", (programs / "home").string());
    const struct {
      const char* file;
      const char* keys;
    } entries[] = {
        {"pinta.desktop", "Name=Pinta\nGenericName=Image Editor\nKeywords=draw;drawing;paint;\n"},
        {"galculator.desktop",
         "Name=Galculator\nGenericName=Scientific Calculator\nKeywords=calculator;\n"},
        {"sol.desktop", "Name=AisleRiot Solitaire\nGenericName=Card Game\n"},
        {"gedit.desktop", "Name=gedit\nGenericName=Text Editor\nKeywords=edit;text;\n"},
    };
    for (const auto& entry : entries) {
      programs.write(
          "menu/" + std::string(entry.file),
          std::string("[Desktop Entry]\nType=Application\n") + entry.keys + "Exec=true\n");
    }
    const auto build =
        test::runProgram(programs, "--build-program-list --scan-root menu --data .", "");
    EXPECT_EQ(build.status, 0) << build.err;
  }

  // What the console prints for a new person BOB who types `lines`.
  std::vector<std::string> conversation(const std::vector<Step>& steps, std::size_t lines,
                                        int seed) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "data");
    std::filesystem::copy_file(programs / "PROGRAMS.DAT", folder / "data/PROGRAMS.DAT");
    std::string input;
    for (std::size_t i = 0; i < lines; ++i) input += steps[i].typed + "\n";
    const auto run = test::runProgram(
        folder, "--console --data data --name BOB --gender M --seed " + std::to_string(seed),
        input);
    EXPECT_EQ(run.status, 0) << run.err;
    return linesOf(run.out);
  }

  TempFolder programs;
  test::ScopedEnvironment home;
};

TEST_F(HelpExamples, EachGetsTheAnswerTheHelpPromises) {
  const std::string help = helpText();
  const std::vector<Example> examples = helpExamples(help);
  ASSERT_FALSE(examples.empty()) << "no example found in the help";
  std::size_t typed = 0;
  for (const Example& example : examples) typed += example.steps.size();
  EXPECT_EQ(typed, occurrences(help, "<kbd>")) << "a line to type outside any example";

  for (const Example& example : examples) {
    bool promises = false;
    for (const Step& step : example.steps) promises = promises || step.promise.has_value();
    EXPECT_TRUE(promises) << "an example without an answer: " << example.source;
    // The answers must not hang on a lucky draw.
    for (const int seed : {1, 2, 3}) {
      std::vector<std::string> before = conversation(example.steps, 0, seed);
      for (std::size_t i = 0; i < example.steps.size(); ++i) {
        std::vector<std::string> after = conversation(example.steps, i + 1, seed);
        const Step& step = example.steps[i];
        if (step.answer) {
          std::string answer;
          for (std::size_t line = before.size(); line < after.size(); ++line) {
            answer += after[line] + " ";
          }
          EXPECT_TRUE(std::regex_search(collapseBlanks(answer), *step.answer))
              << "typed \"" << step.typed << "\" (seed " << seed << "), the help promises \""
              << *step.promise << "\", the answer was \"" << collapseBlanks(answer) << "\"\n"
              << "in the example: " << example.source;
        }
        before = std::move(after);
      }
    }
  }
}

}  // namespace
}  // namespace zax
