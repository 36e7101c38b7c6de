#include "app/Options.h"

#include <charconv>

namespace zax {
namespace {

bool parseSeed(const std::string& text, std::uint64_t& seed) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), seed);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

std::string usageText() {
  return "Usage: omnizax [OPTIONS]\n"
         "  --console               chat in the terminal instead of a window\n"
         "  --name NAME             start the person NAME at once (console)\n"
         "  --gender M|F            the person's gender (console)\n"
         "  --data DIR              working folder for the data files\n"
         "                          (default $XDG_DATA_HOME/omnizax)\n"
         "  --shared-data           use a data folder of another user's, or one that\n"
         "                          others can write to (their files in it are not read)\n"
         "  --seed N                fixed random sequence: same input, same replies\n"
         "  --trace                 print the rules that fired for each sentence\n"
         "                          on standard error (console)\n"
         "  --home-page URL         the home page the persona names\n"
         "  --scan-root DIR         walk DIR for programs instead of the menu folders\n"
         "  --build-program-list    write PROGRAMS.DAT, print the count and exit\n"
         "  --version               the program's name and version\n"
         "  --help                  this text\n";
}

std::string versionText() { return "omnizax (Omni ZAX) " OMNIZAX_VERSION "\n"; }

std::variant<Options, UsageError> parseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (arg == "--console") {
      options.console = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--build-program-list") {
      options.buildProgramList = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--shared-data") {
      options.sharedData = true;
    } else if (arg == "--seed" || arg == "--data" || arg == "--name" || arg == "--gender" ||
               arg == "--scan-root" || arg == "--home-page") {
      const auto text = value();
      if (!text) return UsageError{arg + " needs a value"};
      if (arg == "--seed") {
        std::uint64_t seed = 0;
        if (!parseSeed(*text, seed)) return UsageError{"--seed needs a whole number"};
        options.seed = seed;
      } else if (arg == "--data") {
        options.dataFolder = *text;
      } else if (arg == "--name") {
        options.name = *text;
      } else if (arg == "--gender") {
        if (*text == "M" || *text == "m") {
          options.gender = 'M';
        } else if (*text == "F" || *text == "f") {
          options.gender = 'F';
        } else {
          return UsageError{"--gender takes M or F"};
        }
      } else if (arg == "--scan-root") {
        options.scanRoot = *text;
      } else {
        options.homePage = *text;
      }
    } else {
      return UsageError{"unknown option " + arg};
    }
  }
  return options;
}

}  // namespace zax
