// How long the speech program's dictionary takes to load from its file and
// to apply to a text, at sizes a user could reach:
//
//   bench_dictionary [LINES] [ENTRIES] [TEXT_KB]      (default 30000 5000 1024)
//
// The words are made-up lower-case words from one vocabulary, so the text
// holds the dictionary's words about as often as any other word; a tenth of
// the entries are two words long.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Dictionary.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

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
  auto start = Clock::now();
  if (const auto error = cliptalk::loadDictionary(file, loaded)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  }
  const double loadSeconds = secondsSince(start);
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
  start = Clock::now();
  const std::string said = dictionary.apply(text);
  const double applySeconds = secondsSince(start);

  std::printf("load %zu lines (%zu entries): %.3f s\n", lines, loaded.entries().size(),
              loadSeconds);
  // The digest tells whether two builds say the text alike.
  std::printf("apply %zu entries to %zu kB: %.3f s (%zu bytes out, digest %zx)\n",
              dictionary.entries().size(), text.size() / 1024, applySeconds, said.size(),
              std::hash<std::string>{}(said));
  return 0;
}
