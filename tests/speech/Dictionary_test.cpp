#include "Dictionary.h"

#include <gtest/gtest.h>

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
      {"non-English letters are word letters", "caf\xC3\xA9zax zax\xC3\xA9", "caf\xC3\xA9zax zax\xC3\xA9"},
      {"apostrophes belong to the word", "zax's", "zax's"},
      {"nothing to do", "", ""},
  };
  const auto dictionary = sample();
  for (const auto& row : rows) EXPECT_EQ(dictionary.apply(row.text), row.said) << row.name;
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
}

TEST(Dictionary, TheFileReadsBackWhatWasSavedAndPassesOverBrokenLines) {
  zax::test::TempFolder folder;
  const auto file = folder / "sub/dictionary.txt";
  ASSERT_FALSE(saveDictionary(file, sample()));
  Dictionary read;
  ASSERT_FALSE(loadDictionary(file, read));
  EXPECT_EQ(read.entries(), sample().entries());
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));

  folder.write("hand.txt", "no tab here\r\n\tno word\r\nGUI\tgooey\r\n");
  ASSERT_FALSE(loadDictionary(folder / "hand.txt", read));
  const std::vector<DictionaryEntry> handWritten = {{"GUI", "gooey"}};
  EXPECT_EQ(read.entries(), handWritten);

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

}  // namespace
}  // namespace cliptalk
