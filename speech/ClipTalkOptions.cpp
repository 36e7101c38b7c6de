#include "ClipTalkOptions.h"

#include "SynthesisChild.h"

namespace cliptalk {

std::string clipTalkUsage() {
  return "Usage: cliptalk [OPTIONS]\n"
         "Speaks every text put on the clipboard.\n"
         "  --dictionary                 open the dictionary editor alone\n"
         "  --wav-dir DIR                write each utterance to DIR as a WAV file\n"
         "                               instead of playing it\n"
         "  --timing-log FILE            append when each text arrived, when its\n"
         "                               first sound was made, and when its sound was\n"
         "                               first and last heard (steady clock, ns)\n"
         "  --write-desktop-entries [DIR]\n"
         "                               write the menu entries of the program and its\n"
         "                               editor (default $XDG_DATA_HOME/applications)\n"
         "  --version                    the program's name and version\n"
         "  --help                       this text\n";
}

std::string clipTalkVersion() { return "cliptalk (Clip&Talk) 2.0\n"; }

std::variant<ClipTalkOptions, ClipTalkUsageError> parseClipTalkOptions(
    const std::vector<std::string>& args) {
  ClipTalkOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    if (arg == "--dictionary") {
      options.dictionaryOnly = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == kSynthesisChildOption) {
      options.synthesisChild = true;
    } else if (arg == "--write-desktop-entries") {
      options.desktopEntries = hasValue ? args[++i] : "";
    } else if (arg == "--wav-dir" || arg == "--timing-log") {
      if (!hasValue) return ClipTalkUsageError{arg + " needs a value"};
      (arg == "--wav-dir" ? options.wavFolder : options.timingLog) = args[++i];
    } else {
      return ClipTalkUsageError{"unknown option " + arg};
    }
  }
  return options;
}

}  // namespace cliptalk
