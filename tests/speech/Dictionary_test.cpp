#include "Dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>

#include "support/TempFolder.h"

namespace cliptalk {
namespace {

Dictionary sample() {
  Dictionary dictionary;
  dictionary.set("ZAX", "zacks");
  dictionary.set("Omni ZAX", "omnee zacks");
  dictionary.set("PC", "pee see");
  return dictionary;
}

TEST(Dictionary, WordsAreReplacedWholeAndWithoutRegardToCase) {
  struct Row {
    const char* name;
    const char* text;
    const char* said;
  };
  const Row rows[] = {
      {"one word", "hello zax", "hello zacks"},
      {"any case", "Zax and ZAX and zAx", "zacks and zacks and zacks"},
      {"inside a word", "zaxes and pczax", "zaxes and pczax"},
      {"beside marks", "(zax), \"pc\".", "(zacks), \"pee see\"."},
      {"longest first", "i am omni zax.", "i am omnee zacks."},
      {"not scanned again", "pc zax", "pee see zacks"},
      {"non-English letters are word letters", "caf\xC3\xA9zax zax\xC3\xA9",
       "caf\xC3\xA9zax zax\xC3\xA9"},
      {"apostrophes belong to the word", "zax's", "zax's"},
      {"nothing to do", "", ""},
  };
  const auto dictionary = sample();
  for (const auto& row : rows) EXPECT_EQ(dictionary.apply(row.text), row.said) << row.name;
}

// The rule as the dictionary states it, tried entry by entry: at the start
// of a word, the longest entry that is there (in any case) and ends where a
// word ends.
std::string appliedOneEntryAtATime(const Dictionary& dictionary, const std::string& text) {
  auto entries = dictionary.entries();
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.word.size() > b.word.size(); });
  const auto isWordByte = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80 ||
           c == '\'';
  };
  const auto sameLetters = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  std::string said;
  for (std::size_t i = 0; i < text.size();) {
    const DictionaryEntry* match = nullptr;
    for (const auto& entry : entries) {
      const std::size_t end = i + entry.word.size();
      if ((i == 0 || !isWordByte(text[i - 1])) && end <= text.size() &&
          std::equal(entry.word.begin(), entry.word.end(), text.begin() + i, sameLetters) &&
          (end == text.size() || !isWordByte(text[end]))) {
        match = &entry;
        break;
      }
    }
    said += match ? match->saying : std::string(1, text[i]);
    i += match ? match->word.size() : 1;
  }
  return said;
}

TEST(Dictionary, AppliedInOnePassItSaysWhatTheRuleSays) {
  // Entries inside entries, and marks at their ends, on texts of few letters
  // so that they meet often.
  Dictionary dictionary;
  for (const char* word : {"a", "A b", "a b c", "b", "ab", "c.", ".c", "b'a", "\xC3\xA9"}) {
    dictionary.set(word, std::string("<") + word + ">");
  }
  std::mt19937 random(7);
  const std::string letters = "aAbBc .'\xC3\xA9";
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (int n = random() % 12; n > 0; --n) text += letters[random() % letters.size()];
    ASSERT_EQ(dictionary.apply(text), appliedOneEntryAtATime(dictionary, text)) << text;
  }
}

// 30,000 entries read and applied to a megabyte took half a minute when each
// entry was sought through the whole list.
TEST(Dictionary, ALargeDictionaryLoadsAndAppliesInAMoment) {
  zax::test::TempFolder folder;
  std::vector<std::string> words;
  for (int i = 0; i < 30000; ++i) {
    std::string word;
    for (int n = i + 26 * 26; n > 0; n /= 26) word += static_cast<char>('a' + n % 26);
    words.push_back(word);
  }
  std::string file, text;
  for (const auto& word : words) file += word + "\tsaid " + word + "\n";
  folder.write("dictionary.txt", file);
  std::mt19937 random(3);
  while (text.size() < 1024 * 1024) text += words[random() % words.size()] + ' ';

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  Dictionary dictionary;
  ASSERT_FALSE(loadDictionary(folder / "dictionary.txt", dictionary));
  const auto loaded = Clock::now();
  const std::string said = dictionary.apply(text);
  const auto applied = Clock::now();
  EXPECT_EQ(dictionary.entries().size(), words.size());
  EXPECT_EQ(said.substr(0, 5), "said ");
  EXPECT_LT(loaded - start, std::chrono::seconds(2));
  EXPECT_LT(applied - loaded, std::chrono::seconds(2));
}

TEST(Dictionary, SetAddsOrChangesAndRemoveTakesAWordInAnyCase) {
  auto dictionary = sample();
  EXPECT_TRUE(dictionary.set("  zax ", " zaks "));
  EXPECT_TRUE(dictionary.remove("pc"));
  EXPECT_FALSE(dictionary.remove("pc"));
  EXPECT_FALSE(dictionary.set("", "nothing"));
  EXPECT_FALSE(dictionary.set("two\tparts", "x"));
  EXPECT_FALSE(dictionary.set("word", "two\nlines"));
  const std::vector<DictionaryEntry> expected = {{"Omni ZAX", "omnee zacks"}, {"zax", "zaks"}};
  EXPECT_EQ(dictionary.entries(), expected);
  // Texts are said as the entries now stand.
  EXPECT_EQ(dictionary.apply("pc ZAX"), "pc zaks");
}

TEST(Dictionary, TheFileReadsBackWhatWasSavedAndPassesOverBrokenLines) {
  zax::test::TempFolder folder;
  const auto file = folder / "sub/dictionary.txt";
  ASSERT_FALSE(saveDictionary(file, sample()));
  Dictionary read;
  ASSERT_FALSE(loadDictionary(file, read));
  EXPECT_EQ(read.entries(), sample().entries());
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));

  // A word written twice (in any case): its last line counts.
  folder.write("hand.txt", "gui\tgoo ee\r\nno tab here\r\n\tno word\r\nGUI\tgooey\r\n");
  ASSERT_FALSE(loadDictionary(folder / "hand.txt", read));
  const std::vector<DictionaryEntry> handWritten = {{"GUI", "gooey"}};
  EXPECT_EQ(read.entries(), handWritten);
  EXPECT_EQ(read.apply("a gui"), "a gooey");

  ASSERT_FALSE(loadDictionary(folder / "missing.txt", read));
  EXPECT_TRUE(read.entries().empty());
}

TEST(Dictionary, AFailedSaveLeavesTheOldFileWhole) {
  zax::test::TempFolder folder;
  const auto file = folder / "dictionary.txt";
  ASSERT_FALSE(saveDictionary(file, sample()));
  const std::string before = folder.read("dictionary.txt");
  std::filesystem::create_directory(file.string() + ".new");  // the new file cannot be made
  Dictionary other;
  other.set("one", "two");
  EXPECT_TRUE(saveDictionary(file, other));
  EXPECT_EQ(folder.read("dictionary.txt"), before);
}

TEST(Dictionary, ASaveNeverWritesThroughAPlantedLink) {
  zax::test::TempFolder folder;
  folder.write("elsewhere.txt", "not yours");
  const auto file = folder / "dictionary.txt";
  std::filesystem::create_symlink(folder / "elsewhere.txt", file.string() + ".new");
  ASSERT_FALSE(saveDictionary(file, sample()));
  EXPECT_EQ(folder.read("elsewhere.txt"), "not yours");
  Dictionary read;
  ASSERT_FALSE(loadDictionary(file, read));
  EXPECT_EQ(read.entries(), sample().entries());
}

TEST(Dictionary, AWatchedFileIsReadAgainOnceChanged) {
  zax::test::TempFolder folder;
  const auto file = folder / "dictionary.txt";
  WatchedDictionary watched(file);
  EXPECT_EQ(watched.current().apply("zax"), "zax");
  ASSERT_FALSE(saveDictionary(file, sample()));
  EXPECT_EQ(watched.current().apply("zax"), "zacks");
  Dictionary changed;
  changed.set("zax", "zed");
  ASSERT_FALSE(saveDictionary(file, changed));
  EXPECT_EQ(watched.current().apply("zax"), "zed");
  std::filesystem::remove(file);
  EXPECT_EQ(watched.current().apply("zax"), "zax");
}

// Either sign of a change is enough: file times tick coarsely, and a copy
// may keep the old file's time.
TEST(Dictionary, AWatchedFileIsReadAgainWhenItsSizeOrTimeAloneChanged) {
  struct Row {
    const char* name;
    const char* after;
    std::chrono::seconds timeMoved;
  };
  const Row rows[] = {
      {"size alone", "zax\tzedd\n", std::chrono::seconds(0)},
      {"time alone", "zax\tzoo\n", std::chrono::seconds(5)},
  };
  for (const auto& row : rows) {
    zax::test::TempFolder folder;
    const auto file = folder / "dictionary.txt";
    folder.write("dictionary.txt", "zax\tzed\n");
    WatchedDictionary watched(file);
    ASSERT_EQ(watched.current().apply("zax"), "zed") << row.name;
    const auto time = std::filesystem::last_write_time(file);
    folder.write("dictionary.txt", row.after);
    std::filesystem::last_write_time(file, time + row.timeMoved);
    Dictionary expected;
    ASSERT_FALSE(loadDictionary(file, expected));
    EXPECT_EQ(watched.current().entries(), expected.entries()) << row.name;
  }
}

// Any file may lie at the dictionary's name: one entry of "a." repeated
// 300,000 times, applied to a text of "a." repeated 100,000 times, once took
// 15 s of the speaking thread. Entries past their bounds are refused, set
// one by one or read from the file, and the rest of the file counts.
TEST(Dictionary, EntriesPastTheirBoundsAreRefused) {
  const std::string longestWord(kLongestWord, 'w');
  const std::string longestSaying(kLongestSaying, 's');
  Dictionary dictionary;
  EXPECT_TRUE(dictionary.set(" " + longestWord + " ", longestSaying));
  EXPECT_FALSE(dictionary.set(longestWord + "w", "x"));
  EXPECT_FALSE(dictionary.set("word", longestSaying + "s"));
  EXPECT_EQ(dictionary.entries(), (std::vector<DictionaryEntry>{{longestWord, longestSaying}}));

  std::string planted;
  for (int i = 0; i < 300000; ++i) planted += "a.";
  zax::test::TempFolder folder;
  folder.write("dictionary.txt", planted + "\tsaid\n" + "word\t" + longestSaying + "s\n" +
                                     longestWord + "\t" + longestSaying + "\nzax\tzacks\n");
  ASSERT_FALSE(loadDictionary(folder / "dictionary.txt", dictionary));
  EXPECT_EQ(dictionary.entries(),
            (std::vector<DictionaryEntry>{{longestWord, longestSaying}, {"zax", "zacks"}}));
  EXPECT_EQ(dictionary.apply(planted.substr(0, 20) + " zax"), planted.substr(0, 20) + " zacks");
}

// A file past the dictionary's bounds (in entries, in bytes) is read up to
// them, at a line's end, and said to be cut; one just within is whole.
TEST(Dictionary, AFileLargerThanADictionaryMayBeIsCutAtALineEnd) {
  const auto numbered = [](std::size_t i, std::size_t width) {
    std::string word = std::to_string(i);
    return std::string(width - word.size(), 'w') + word;
  };
  const std::string saying(kLongestSaying - 1, 's');
  const std::size_t longLine = kLongestWord + 1 + saying.size() + 1;
  const std::size_t longLinesThatFit = kMostDictionaryBytes / longLine;
  struct Row {
    const char* name;
    std::size_t lines;
    bool longLines;  // words of kLongestWord bytes and long sayings, else short ones
    std::size_t kept;
    bool cut;
  };
  const Row rows[] = {
      {"as many entries as it may hold", kMostDictionaryEntries, false, kMostDictionaryEntries,
       false},
      {"one entry more", kMostDictionaryEntries + 1, false, kMostDictionaryEntries, true},
      {"as many bytes as it may hold", longLinesThatFit, true, longLinesThatFit, false},
      {"one line more, read up to the bound", longLinesThatFit + 1, true, longLinesThatFit, true},
  };
  for (const Row& row : rows) {
    std::string text;
    for (std::size_t i = 0; i < row.lines; ++i) {
      text += row.longLines ? numbered(i, kLongestWord) + "\t" + saying + "\n"
                            : numbered(i, 7) + "\tx\n";
    }
    zax::test::TempFolder folder;
    folder.write("dictionary.txt", text);
    Dictionary dictionary;
    bool cut = !row.cut;
    ASSERT_FALSE(loadDictionary(folder / "dictionary.txt", dictionary, &cut)) << row.name;
    EXPECT_EQ(cut, row.cut) << row.name;
    ASSERT_EQ(dictionary.entries().size(), row.kept) << row.name;
    const auto holds = [&](std::size_t i) {
      const std::string word = numbered(i, row.longLines ? kLongestWord : 7);
      return std::any_of(dictionary.entries().begin(), dictionary.entries().end(),
                         [&](const DictionaryEntry& entry) { return entry.word == word; });
    };
    EXPECT_TRUE(holds(row.kept - 1)) << row.name << ": the entries read are the file's first";
    EXPECT_FALSE(holds(row.kept)) << row.name << ": none past the bound, not even a part";
  }
}

}  // namespace
}  // namespace cliptalk
