#include "Dictionary.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>
#include <unordered_map>

#include "SpeechFiles.h"
#include "base/TextFiles.h"

namespace cliptalk {
namespace {

std::string lowered(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
  return result;
}

// The entries' order: by word, without regard to case.
bool comesBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(lowerAscii(x)) < static_cast<unsigned char>(lowerAscii(y));
  });
}

// Letters, digits and every byte of a non-ASCII UTF-8 character belong to words.
bool isWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return std::isalnum(byte) || byte >= 0x80 || c == '\'';
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The entry as it is kept: blanks around both dropped; nothing when the
// word is empty, either is longer than its bound, or either would not fit
// on its line of the file.
std::optional<DictionaryEntry> cleaned(std::string_view wordText, std::string_view sayingText) {
  const auto word = trimmed(wordText);
  const auto saying = trimmed(sayingText);
  if (word.empty() || word.size() > kLongestWord || saying.size() > kLongestSaying ||
      word.find_first_of("\t\r\n") != std::string_view::npos ||
      saying.find_first_of("\t\r\n") != std::string_view::npos) {
    return std::nullopt;
  }
  return DictionaryEntry{std::string(word), std::string(saying)};
}

}  // namespace

std::vector<DictionaryEntry>::iterator Dictionary::placeOf(std::string_view word) {
  return std::lower_bound(entries_.begin(), entries_.end(), word,
                          [](const DictionaryEntry& entry, std::string_view key) {
                            return comesBefore(entry.word, key);
                          });
}

bool Dictionary::set(std::string_view wordText, std::string_view sayingText) {
  auto entry = cleaned(wordText, sayingText);
  if (!entry) return false;
  words_.insert(entry->word, entry->saying);
  const auto at = placeOf(entry->word);
  if (at != entries_.end() && !comesBefore(entry->word, at->word)) {
    *at = std::move(*entry);  // the same word, perhaps in another case
  } else {
    entries_.insert(at, std::move(*entry));
  }
  return true;
}

bool Dictionary::remove(std::string_view wordText) {
  const auto word = trimmed(wordText);
  const auto at = placeOf(word);
  if (at == entries_.end() || comesBefore(word, at->word)) return false;
  entries_.erase(at);
  words_.erase(word);
  return true;
}

void Dictionary::assign(const std::vector<DictionaryEntry>& entries) {
  // Each word's last entry counts, as when set() takes them one by one;
  // they are sorted once at the end.
  std::vector<std::pair<std::string, DictionaryEntry>> kept;
  std::unordered_map<std::string, std::size_t> placeOfWord;
  for (const auto& given : entries) {
    auto entry = cleaned(given.word, given.saying);
    if (!entry) continue;
    std::string key = lowered(entry->word);
    const auto [at, isNew] = placeOfWord.try_emplace(key, kept.size());
    if (isNew) {
      kept.emplace_back(std::move(key), std::move(*entry));
    } else {
      kept[at->second].second = std::move(*entry);
    }
  }
  std::sort(kept.begin(), kept.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  entries_.clear();
  entries_.reserve(kept.size());
  words_ = WordTrie();
  for (auto& [key, entry] : kept) {
    words_.insert(key, entry.saying);
    entries_.push_back(std::move(entry));
  }
}

std::string Dictionary::apply(std::string_view text) const {
  if (entries_.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // At the start of a word, the longest entry that ends where a word ends.
    const std::string* saying = nullptr;
    std::size_t length = 0;
    if (i == 0 || !isWordByte(text[i - 1])) {
      words_.forEachPrefix(text.substr(i), [&](std::size_t found, const std::string& said) {
        const std::size_t end = i + found;
        if (end == text.size() || !isWordByte(text[end])) {
          saying = &said;
          length = found;
        }
      });
    }
    if (saying) {
      result += *saying;
      i += length;
    } else {
      result += text[i++];
    }
  }
  return result;
}

std::optional<std::string> loadDictionary(const std::filesystem::path& file, Dictionary& into,
                                          bool* cut) {
  into = Dictionary();
  if (cut) *cut = false;
  std::error_code error;
  const auto bytes = zax::readFilePrefix(file, kMostDictionaryBytes + 1, error);
  if (!bytes) {
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    return "Cannot read " + file.string() + ": " + error.message();
  }
  std::string_view rest = *bytes;
  bool passedOver = false;
  if (rest.size() > kMostDictionaryBytes) {
    // Only whole lines of the part that is read count.
    rest = rest.substr(0, rest.find_last_of('\n', kMostDictionaryBytes - 1) + 1);
    passedOver = true;
  }
  std::vector<DictionaryEntry> entries;
  while (!rest.empty()) {
    const auto lineEnd = rest.find('\n');
    std::string_view line = rest.substr(0, lineEnd);
    rest = lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    if (entries.size() == kMostDictionaryEntries) {
      passedOver = true;
      break;
    }
    entries.push_back({std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))});
  }
  into.assign(entries);
  if (cut) *cut = passedOver;
  return std::nullopt;
}

std::optional<std::string> saveDictionary(const std::filesystem::path& file,
                                          const Dictionary& dictionary) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::string text;
  for (const auto& entry : dictionary.entries()) text += entry.word + '\t' + entry.saying + '\n';
  return writeWhole(file, text);
}

const Dictionary& WatchedDictionary::current() {
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(file_, error);
  const auto size =
      error ? static_cast<std::uintmax_t>(-1) : std::filesystem::file_size(file_, error);
  if (error) {
    dictionary_ = Dictionary();
    size_ = static_cast<std::uintmax_t>(-1);
    return dictionary_;
  }
  if (modified != modified_ || size != size_) {
    modified_ = modified;
    size_ = size;
    // The voice has no one to tell: a dictionary it cannot read says nothing
    // (the editor shows why when it opens the file).
    static_cast<void>(loadDictionary(file_, dictionary_));
  }
  return dictionary_;
}

}  // namespace cliptalk
