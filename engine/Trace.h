#pragma once
// Which rules fired for each sentence, so that a user who teaches or debugs
// the persona can see why it answered as it did.

#include <string>
#include <string_view>
#include <vector>

namespace zax {

class Trace {
 public:
  struct Sentence {
    std::string text;
    std::vector<std::string> rules;  ///< "pass number" or "pass name", in firing order
  };

  /// Starts the record of a new sentence.
  void beginSentence(std::string_view text);
  /// Records that rule `number` of `pass` fired.
  void fired(std::string_view pass, int number);
  /// Records that the rule `name` of `pass` fired.
  void fired(std::string_view pass, std::string_view name);
  /// Forgets everything recorded.
  void clear() { sentences_.clear(); }

  const std::vector<Sentence>& sentences() const { return sentences_; }
  /// Whether any sentence recorded the rule "pass number" / "pass name".
  bool hasFired(std::string_view rule) const;

 private:
  std::vector<Sentence> sentences_;
};

}  // namespace zax
