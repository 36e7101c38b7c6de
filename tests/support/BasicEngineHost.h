#pragma once
// The engine's host for tests: boxes recorded and answered from a script,
// programs recorded instead of started, names and menu ticks in plain fields.

#include <string>
#include <vector>

#include "engine/EngineHost.h"
#include "support/RecordingDialogs.h"

namespace zax {

class BasicEngineHost : public RecordingBoxes<EngineHost> {
 public:
  ProgramOpen openProgram(const std::string& file, const std::string& directory) override {
    openedPrograms.push_back({file, directory});
    return ProgramOpen::attempted;
  }
  std::string computerName() const override { return computer; }
  std::string personName() const override { return person; }
  void setPersonName(const std::string& name) override { person = name; }
  bool automaticLearning() const override { return learning; }
  bool knowledgeFiles() const override { return knowledge; }
  bool programExecuting() const override { return programs; }

  struct OpenedProgram {
    std::string file;
    std::string directory;
  };
  std::string computer{kDefaultComputerName};
  std::string person;
  bool learning = true;
  bool knowledge = true;
  bool programs = true;
  std::vector<OpenedProgram> openedPrograms;
};

}  // namespace zax
