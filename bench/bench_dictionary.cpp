// How long the speech program's dictionary takes to load from its file and
// to apply to a text, at sizes a user could reach:
//
//   bench_dictionary [LINES] [ENTRIES] [TEXT_KB]      (default 30000 5000 1024)
//
// The words are made-up lower-case words from one vocabulary, so the text
// holds the dictionary's words about as often as any other word; a tenth of
// the entries are two words long.
//
// Then the memory a dictionary takes at its bounds, each loaded in a process
// of its own (its peak resident memory): the most entries, short; the most
// bytes, of the longest words, each new to the trie; and a 60 MB file of
// such words, cut at the bounds.
//
// Then the worst cases a planted dictionary can make of a text of "a."
// repeated 100,000 times, where a word starts at every other byte:
//   - one entry of "a." repeated 300,000 times, which once took 15 s;
//   - one entry as long as an entry may be, of "a." again;
//   - a trie as wide as it can be along that entry's whole path: at each of
//     its bytes, an entry for every other byte, so every step of every walk
//     has the most branches to choose from.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Dictionary.h"

namespace {

// The time since `start`, on the wall's clock and in this process's CPU
// time: on a machine shared with other work the two part.
struct Stopwatch {
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  std::clock_t cpu = std::clock();

  std::string elapsed() const {
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    const double cpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f s (cpu %.3f s)", wallSeconds, cpuSeconds);
    return text;
  }
};

std::vector<std::string> vocabulary(std::size_t count, std::mt19937& random) {
  std::uniform_int_distribution<int> length(2, 10), letter('a', 'z');
  std::vector<std::string> words;
  for (std::size_t i = 0; i < count; ++i) {
    std::string word;
    for (int n = length(random); n > 0; --n) word += static_cast<char>(letter(random));
    words.push_back(word);
  }
  return words;
}

// Loads `file` (written by `write`) and applies it to `text`; prints how
// long each took.
void timeWorstCase(const char* name, const std::function<void(std::ofstream&)>& write,
                   const std::string& text) {
  const auto file = std::filesystem::temp_directory_path() / "bench_dictionary_worst.txt";
  {
    std::ofstream out(file, std::ios::binary);
    write(out);
  }
  cliptalk::Dictionary dictionary;
  const Stopwatch loading;
  if (const auto error = cliptalk::loadDictionary(file, dictionary)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return;
  }
  const std::string loadTime = loading.elapsed();
  std::filesystem::remove(file);
  const Stopwatch applying;
  const std::string said = dictionary.apply(text);
  const std::string applyTime = applying.elapsed();
  std::printf("%s: load %s, %zu entries; apply to %zu kB %s, %zu bytes out\n", name,
              loadTime.c_str(), dictionary.entries().size(), text.size() / 1024, applyTime.c_str(),
              said.size());
}

std::string repeated(std::string_view part, std::size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

long peakResidentKilobytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Loads `file` in a child process and prints its peak memory.
void measureMemory(const char* name, const std::filesystem::path& file) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const long before = peakResidentKilobytes();
    cliptalk::Dictionary dictionary;
    bool cut = false;
    static_cast<void>(cliptalk::loadDictionary(file, dictionary, &cut));
    std::printf("%s: %zu entries%s, peak memory %.1f MB (%.1f MB before the load)\n", name,
                dictionary.entries().size(), cut ? " (cut)" : "", peakResidentKilobytes() / 1024.0,
                before / 1024.0);
    std::fflush(stdout);
    _exit(0);
  }
  waitpid(child, nullptr, 0);
}

void measureMemoryAtTheBounds() {
  const auto file = std::filesystem::temp_directory_path() / "bench_dictionary_bounds.txt";
  std::mt19937 random(7);
  std::uniform_int_distribution<int> letter('a', 'z');
  const auto randomWord = [&](std::size_t length) {
    std::string word;
    for (std::size_t i = 0; i < length; ++i) word += static_cast<char>(letter(random));
    return word;
  };
  const auto write = [&](std::size_t bytes, std::size_t wordLength, std::size_t sayingLength) {
    std::ofstream out(file, std::ios::binary);
    for (std::size_t written = 0; written < bytes;) {
      const std::string line = randomWord(wordLength) + "\t" + randomWord(sayingLength) + "\n";
      out << line;
      written += line.size();
    }
  };
  write(cliptalk::kMostDictionaryEntries * 17, 8, 7);
  measureMemory("the most entries, of 8 bytes", file);
  write(cliptalk::kMostDictionaryBytes, cliptalk::kLongestWord, 0);
  measureMemory("the most bytes, of the longest words", file);
  write(std::size_t{60} << 20, cliptalk::kLongestWord, 0);
  measureMemory("a 60 MB file of the longest words", file);
  std::filesystem::remove(file);
}

void timeWorstCases() {
  const std::string text = repeated("a.", 100000);
  timeWorstCase(
      "one entry of \"a.\" x 300000",
      [](std::ofstream& out) { out << repeated("a.", 300000) << "\tsaid\n"; }, text);
  const std::string longest = repeated("a.", cliptalk::kLongestWord / 2);
  timeWorstCase(
      "one entry of the longest word", [&](std::ofstream& out) { out << longest << "\tsaid\n"; },
      text);
  timeWorstCase(
      "every branch along the longest word",
      [&](std::ofstream& out) {
        for (std::size_t depth = 0; depth < longest.size(); ++depth) {
          for (int byte = 0x21; byte <= 0xff; ++byte) {
            // Not the path's own byte in either case: that would be a match.
            const char branch = static_cast<char>(byte);
            if (byte == 0x7f || cliptalk::lowerAscii(branch) == longest[depth]) continue;
            out << longest.substr(0, depth) << branch << "\tx\n";
          }
        }
      },
      text);
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t lines = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 30000;
  const std::size_t entries = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 5000;
  const std::size_t textBytes = (argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1024) * 1024;
  std::mt19937 random(20);
  const auto words = vocabulary(std::max<std::size_t>(lines, 20000), random);
  std::uniform_int_distribution<std::size_t> anyWord(0, words.size() - 1);

  const auto file = std::filesystem::temp_directory_path() / "bench_dictionary.txt";
  {
    std::ofstream out(file, std::ios::binary);
    for (std::size_t i = 0; i < lines; ++i)
      out << words[i] << '\t' << words[anyWord(random)] << " x\n";
  }
  cliptalk::Dictionary loaded;
  const Stopwatch loading;
  if (const auto error = cliptalk::loadDictionary(file, loaded)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  }
  const std::string loadTime = loading.elapsed();
  std::filesystem::remove(file);

  cliptalk::Dictionary dictionary;
  for (std::size_t i = 0; i < entries; ++i) {
    const std::string& word = words[anyWord(random)];
    dictionary.set(i % 10 ? word : word + " " + words[anyWord(random)], "said " + word);
  }
  std::string text;
  std::uniform_int_distribution<int> mark(0, 11);
  while (text.size() < textBytes) {
    text += words[anyWord(random)];
    text += mark(random) == 0 ? ". " : " ";
  }
  const Stopwatch applying;
  const std::string said = dictionary.apply(text);
  const std::string applyTime = applying.elapsed();

  std::printf("load %zu lines (%zu entries): %s\n", lines, loaded.entries().size(),
              loadTime.c_str());
  // The digest tells whether two builds say the text alike.
  std::printf("apply %zu entries to %zu kB: %s (%zu bytes out, digest %zx)\n",
              dictionary.entries().size(), text.size() / 1024, applyTime.c_str(), said.size(),
              std::hash<std::string>{}(said));
  measureMemoryAtTheBounds();
  timeWorstCases();
  return 0;
}
