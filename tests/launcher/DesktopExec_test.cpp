#include "launcher/DesktopExec.h"

#include <gtest/gtest.h>

namespace zax {
namespace {

TEST(DesktopExec, CommandLinesBecomeArguments) {
  struct Case {
    const char* exec;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {"gimp-2.10 %U", {"gimp-2.10"}},
      {"firefox %u", {"firefox"}},
      {"  vlc   --started-from-file %F  ", {"vlc", "--started-from-file"}},
      {"app %i %c %k %f", {"app"}},
      {"old %d %D %n %N %v %m", {"old"}},
      {"app --file=%f", {"app", "--file="}},
      {"printf 100%%", {"printf", "100%"}},
      {"printf %% x", {"printf", "%", "x"}},
      {"\"/opt/My Apps/run\" --x", {"/opt/My Apps/run", "--x"}},
      {"sh -c \"echo \\\"hi\\\" \\$HOME \\`x\\` a\\\\b\"",
       {"sh", "-c", "echo \"hi\" $HOME `x` a\\b"}},
      {"app \"\" end", {"app", "", "end"}},
      {"app \"100%f\"", {"app", "100%f"}},  // no field codes inside quotes
      {"app \"100%% sure\" 5%%", {"app", "100% sure", "5%"}},
      {"a\tb", {"a", "b"}},
  };
  for (const auto& c : cases) {
    const auto line = parseExecLine(c.exec);
    EXPECT_TRUE(line.valid()) << c.exec << ": " << line.error;
    EXPECT_EQ(line.arguments, c.arguments) << c.exec;
  }
}

TEST(DesktopExec, BrokenCommandLinesAreRefused) {
  struct Case {
    const char* exec;
    const char* error;
  };
  const Case cases[] = {
      {"app %x", "unknown field code %x"},     {"app 50%", "the command line ends with a lone %"},
      {"app \"open", "a quote is not closed"}, {"%U", "the command line is empty"},
      {"", "the command line is empty"},
  };
  for (const auto& c : cases) {
    const auto line = parseExecLine(c.exec);
    EXPECT_EQ(line.error, c.error) << c.exec;
    EXPECT_TRUE(line.arguments.empty()) << c.exec;
  }
}

}  // namespace
}  // namespace zax
