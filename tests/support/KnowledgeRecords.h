#pragma once
// Knowledge files for tests, written the way the program writes them.

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeScanner.h"
#include "knowledge/TriggerMatcher.h"

namespace zax::test {

/// The records as file bytes: three lines each, ended by CR LF.
inline std::string recordsText(std::initializer_list<RecordView> records) {
  std::string bytes;
  for (const RecordView& record : records) {
    appendRecord(bytes, record.kind, record.trigger, record.reply);
  }
  return bytes;
}

/// Knowledge files of awkward shapes, for the line "I SAW A CAT ON THE MAT":
/// unfinished last records, LF only, odd and lower-case kind lines, empty and
/// lower-case triggers, long lines, replies that read like kind lines, blank
/// lines and an empty file.
inline std::vector<std::string> awkwardKnowledgeFiles() {
  return {
      recordsText({{"True", "CAT", "MEOW"},
                   {"False", "I SAW A CAT ON THE MAT", "WHOLE"},
                   {"True", "DOG", "WOOF"},
                   {"True", "MAT", "LAST"}}),
      recordsText({{"True", "CAT", "True"},
                   {"False", "True", "False"},
                   {"True", "False", "True"},
                   {"True", "THE MAT", "False"}}),
      recordsText({{"True", "CAT", "FIRST"}, {"True", "MAT", "SECOND"}}) + "True\r\nCAT\r\n",
      "True\nCAT\nLF ONLY\nFalse\nX\nY\nTrue\nMAT\nLF AGAIN\n",
      "True\r\nCAT\r\nNO LINE END AT THE END",
      "True\r\nCAT\r\nMEOW\r\nTrue\r\n",
      " True ,1\r\nON THE\r\nODD KIND LINE\r\ntrue\r\nCAT\r\nLOWER KIND\r\nTrue\r\nA\r\nA\r\n",
      "True\r\n\r\nEMPTY TRIGGER\r\nTrue\r\ncat\r\nLOWER TRIGGER\r\n",
      "True\r\n" + std::string(300, 'Z') + "\r\n" + std::string(500, 'R') +
          "\r\nTrue\r\nA\r\nLATE\r\n",
      "\r\n\r\n\r\n\n\n\n",
      "",
  };
}

/// A file of `records` records whose triggers are one to four of a few
/// everyday words, so that many of them match a line of such words.
inline std::string wordyKnowledgeFile(unsigned seed, int records) {
  std::mt19937 random(seed);
  const char* words[] = {"THE", "CAT", "SAT", "ON", "MAT", "A", "DOG", "I", "SAW", "RAN"};
  std::string bytes;
  for (int n = 0; n < records; ++n) {
    std::string trigger;
    for (int w = random() % 4; w >= 0; --w) trigger += std::string(words[random() % 10]) + " ";
    trigger.pop_back();
    appendRecord(bytes, random() % 3 ? "True" : "False", trigger, "REPLY " + std::to_string(n));
  }
  return bytes;
}

/// A scan's answer for `bytes` worked out the simple way: every record, one
/// at a time.
inline KnowledgeMatch simplestMatch(std::string_view bytes, std::string_view line) {
  const TriggerMatcher matcher(line);
  KnowledgeMatch match;
  RecordReader reader(bytes);
  RecordView record;
  for (std::size_t n = 1; reader.next(record); ++n) {
    if (matcher.matches(lookupKind(record.kind), record.trigger)) {
      match = {true, std::string(record.reply), n};
    }
  }
  return match;
}

}  // namespace zax::test
