#pragma once
// The engine's host for tests: boxes recorded and answered from a script,
// programs recorded instead of started.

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

  void fileNotWritten(const std::filesystem::path& file, const std::error_code& error) override {
    unwrittenFiles.push_back({file, error});
  }

  struct OpenedProgram {
    std::string file;
    std::string directory;
  };
  std::vector<OpenedProgram> openedPrograms;
  struct UnwrittenFile {
    std::filesystem::path file;
    std::error_code error;
  };
  std::vector<UnwrittenFile> unwrittenFiles;
};

}  // namespace zax
