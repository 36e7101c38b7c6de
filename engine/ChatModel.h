#pragma once
// The chat's names and switches: what the chat window shows of both parties
// and the three ticks of its Learning menu. One record, owned by the session
// (the console's or the desktop's); the rules, the person operations and the
// chat window all read and change this one, and the window shows it.

#include <string>
#include <string_view>

namespace zax {

/// The persona's name in a newly opened chat window.
inline constexpr std::string_view kDefaultComputerName = "OMNI ZAX";

struct ChatModel {
  std::string computerName{kDefaultComputerName};  ///< the persona's name (Label1)
  std::string personName;                          ///< the person's name (Label2)
  std::string nameUnderInput;                      ///< the name the user types under (Label3)
  /// The base name of the person's file (personFileBase): it takes the
  /// person's name each time the chat window opens and on a rename.
  std::string fileName;

  bool automaticLearning = true;  ///< "Use Automatic Learning"
  bool knowledgeFiles = true;     ///< "Use Knowledge Files"
  bool programExecuting = true;   ///< "Allow Program Executing"

  /// What a chat window loaded afresh brings of its own: the persona's
  /// default name and every switch on. The person's names stay.
  void resetWindowSettings() {
    computerName = kDefaultComputerName;
    automaticLearning = knowledgeFiles = programExecuting = true;
  }
};

}  // namespace zax
