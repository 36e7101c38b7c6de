#include "Dictionary.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "SpeechFiles.h"

namespace cliptalk {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
  return result;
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

bool sameWord(std::string_view a, std::string_view b) { return lowered(a) == lowered(b); }

}  // namespace

bool Dictionary::set(std::string_view wordText, std::string_view sayingText) {
  const auto word = trimmed(wordText);
  const auto saying = trimmed(sayingText);
  if (word.empty() || word.find_first_of("\t\r\n") != std::string_view::npos ||
      saying.find_first_of("\t\r\n") != std::string_view::npos) {
    return false;
  }
  remove(word);
  const DictionaryEntry entry{std::string(word), std::string(saying)};
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry,
                                   [](const DictionaryEntry& a, const DictionaryEntry& b) {
                                     return lowered(a.word) < lowered(b.word);
                                   });
  entries_.insert(at, entry);
  return true;
}

bool Dictionary::remove(std::string_view wordText) {
  const auto word = trimmed(wordText);
  const auto before = entries_.size();
  std::erase_if(entries_, [&](const DictionaryEntry& entry) { return sameWord(entry.word, word); });
  return entries_.size() != before;
}

std::string Dictionary::apply(std::string_view text) const {
  if (entries_.empty()) return std::string(text);
  std::vector<std::pair<std::string, const std::string*>> words;
  for (const auto& entry : entries_) words.emplace_back(lowered(entry.word), &entry.saying);
  std::stable_sort(words.begin(), words.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  const std::string lower = lowered(text);
  std::string result;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool atWordStart = i == 0 || !isWordByte(text[i - 1]);
    const std::pair<std::string, const std::string*>* match = nullptr;
    if (atWordStart) {
      for (const auto& word : words) {
        const std::size_t end = i + word.first.size();
        if (lower.compare(i, word.first.size(), word.first) == 0 &&
            (end == text.size() || !isWordByte(text[end]))) {
          match = &word;
          break;
        }
      }
    }
    if (match) {
      result += *match->second;
      i += match->first.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

std::optional<std::string> loadDictionary(const std::filesystem::path& file, Dictionary& into) {
  into = Dictionary();
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return "Cannot read " + file.string() + ": " + std::strerror(errno);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    into.set(std::string_view(line).substr(0, tab), std::string_view(line).substr(tab + 1));
  }
  if (in.bad()) return "Cannot read " + file.string();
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
  const auto size = error ? static_cast<std::uintmax_t>(-1) : std::filesystem::file_size(file_, error);
  if (error) {
    dictionary_ = Dictionary();
    size_ = static_cast<std::uintmax_t>(-1);
    return dictionary_;
  }
  if (modified != modified_ || size != size_) {
    modified_ = modified;
    size_ = size;
    loadDictionary(file_, dictionary_);
  }
  return dictionary_;
}

}  // namespace cliptalk
