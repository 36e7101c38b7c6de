#pragma once
// The speech program's pronunciation dictionary: words and how to say them,
// put in place of the words before a text is spoken.
//
// The file holds one entry a line, UTF-8: the word, a tab, how to say it.
// A word may be several words ("Omni ZAX"); it matches whole words only and
// without regard to case (for the letters A to Z).
//
// Any file may lie at the dictionary's name, and any text may come from the
// clipboard, so both sides of an entry are bounded: a match is looked for
// within kLongestWord bytes of where a word starts, and a text's saying is
// at most kLongestSaying times as long as the text. So a text is said in a
// time in proportion to its length, whatever the dictionary holds.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WordTrie.h"

namespace cliptalk {

/// The longest word, in bytes: a phrase of a dozen words. Longer ones are
/// refused.
inline constexpr std::size_t kLongestWord = 100;
/// The longest saying, in bytes. Longer ones are refused.
inline constexpr std::size_t kLongestSaying = 500;

/// The most of a dictionary file that is read, and the most entries taken
/// from it; the rest of a larger file is passed over. Far more than any
/// real dictionary (a user's own holds some hundreds of words, espeak-ng's
/// whole English list about 30,000 in 800 KB), and little enough that a
/// dictionary takes at most about 150 MB of memory, whatever the file
/// holds (its words' every byte costs a place in the trie).
inline constexpr std::size_t kMostDictionaryBytes = std::size_t{2} << 20;
inline constexpr std::size_t kMostDictionaryEntries = 100'000;

struct DictionaryEntry {
  std::string word;
  std::string saying;
  bool operator==(const DictionaryEntry&) const = default;
};

class Dictionary {
 public:
  /// The entries sorted by word, without regard to case.
  const std::vector<DictionaryEntry>& entries() const { return entries_; }

  /// Adds the word, or changes how it is said when it is there already
  /// (in any case). Blanks around both are dropped; false for an empty word,
  /// a word longer than kLongestWord or a saying longer than kLongestSaying
  /// bytes, or either holding a tab or line break.
  bool set(std::string_view word, std::string_view saying);

  /// Removes the word (in any case); false when it was not there.
  bool remove(std::string_view word);

  /// Replaces all entries by `entries`, as set() taking them one by one
  /// would (a later entry for a word counts), but in one go.
  void assign(const std::vector<DictionaryEntry>& entries);

  /// `text` with every whole-word match replaced by its saying, the longest
  /// word first where two would match at one place. One pass over the text.
  std::string apply(std::string_view text) const;

 private:
  std::vector<DictionaryEntry>::iterator placeOf(std::string_view word);

  std::vector<DictionaryEntry> entries_;
  WordTrie words_;  // the entries again, for apply()
};

/// Reads a dictionary file; a missing file is an empty dictionary. Lines
/// without a tab, with an empty word, or with a side longer than its bound
/// are passed over, and so is what lies past the first
/// kMostDictionaryBytes bytes or kMostDictionaryEntries entries (`cut`,
/// when given, tells whether anything did). An error message when the file
/// is there but cannot be read.
[[nodiscard]] std::optional<std::string> loadDictionary(const std::filesystem::path& file,
                                                        Dictionary& into, bool* cut = nullptr);

/// Writes the dictionary completely beside `file` and renames it into place,
/// so a failure leaves the old file whole. An error message on failure.
[[nodiscard]] std::optional<std::string> saveDictionary(const std::filesystem::path& file,
                                                        const Dictionary& dictionary);

/// A dictionary file read again whenever it has changed on disk, so edits
/// made by the editor (perhaps another process) count from the next text.
/// Used from one thread at a time.
class WatchedDictionary {
 public:
  explicit WatchedDictionary(std::filesystem::path file) : file_(std::move(file)) {}

  /// The dictionary as the file holds it now; empty while it cannot be read.
  const Dictionary& current();

 private:
  std::filesystem::path file_;
  std::filesystem::file_time_type modified_{};
  std::uintmax_t size_ = static_cast<std::uintmax_t>(-1);
  Dictionary dictionary_;
};

}  // namespace cliptalk
