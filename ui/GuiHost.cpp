#include "ui/GuiHost.h"

#include "app/ProgramStart.h"

#include "persons/PersonContext.h"
#include "ui/ChatWindow.h"

namespace zax {

void GuiHost::setChatWindow(ChatWindow* chat) { chat_ = chat; }

ProgramOpen GuiHost::openProgram(const std::string& file, const std::string& directory) {
  return programOpenOf(shell_.openWithResult(file, directory, ShowStyle::maximised));
}

std::string GuiHost::computerName() const {
  return chat_ ? chat_->computerName() : std::string(kDefaultComputerName);
}

std::string GuiHost::personName() const { return chat_ ? chat_->personName() : std::string(); }

void GuiHost::setPersonName(const std::string& name) {
  if (chat_) chat_->setPersonName(name);
}

bool GuiHost::automaticLearning() const { return !chat_ || chat_->isTicked("MenuAuto"); }

bool GuiHost::knowledgeFiles() const { return !chat_ || chat_->isTicked("CHECK1"); }

bool GuiHost::programExecuting() const { return !chat_ || chat_->isTicked("MenuProgram"); }

}  // namespace zax
