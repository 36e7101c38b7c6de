#pragma once
// What the person operations work on: the names the chat window shows, the
// state record, the working folder and the program's boxes. The console and
// the chat window each provide the names.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/ConversationState.h"
#include "engine/Dialogs.h"
#include "engine/EngineHost.h"

namespace zax {

/// The names of the chat window: its three labels and the save item's caption.
class ChatNames {
 public:
  virtual ~ChatNames() = default;
  /// The persona's name (Label1).
  virtual std::string computerName() const = 0;
  virtual void setComputerName(const std::string& name) = 0;
  /// The person's name (Label2).
  virtual std::string personName() const = 0;
  virtual void setPersonName(const std::string& name) = 0;
  /// The name under the input box (Label3).
  virtual std::string nameUnderInput() const = 0;
  virtual void setNameUnderInput(const std::string& name) = 0;
  /// The caption of the File menu's save item (MenuSave).
  virtual std::string saveCaption() const = 0;
  virtual void setSaveCaption(const std::string& caption) = 0;
};

/// Names kept in plain fields, for tests and simple hosts.
class BasicChatNames final : public ChatNames {
 public:
  std::string computerName() const override { return computer; }
  void setComputerName(const std::string& name) override { computer = name; }
  std::string personName() const override { return person; }
  void setPersonName(const std::string& name) override { person = name; }
  std::string nameUnderInput() const override { return underInput; }
  void setNameUnderInput(const std::string& name) override { underInput = name; }
  std::string saveCaption() const override { return caption; }
  void setSaveCaption(const std::string& text) override { caption = text; }

  std::string computer{kDefaultComputerName};
  std::string person;
  std::string underInput;
  std::string caption;
};

/// Everything a person operation reads and changes.
struct PersonContext {
  std::filesystem::path folder;  ///< the working folder, where person files lie
  ConversationState& state;
  ChatNames& names;
  Dialogs& dialogs;
};

}  // namespace zax
