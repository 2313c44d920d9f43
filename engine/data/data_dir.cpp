/*
 * Locates the data folder relative to the running executable, falls back to the built-in path when
 * no cards folder is there, and keeps the answer for later calls.
 */
#include "data_dir.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

std::string FindDataDir() {
  std::error_code fault;
  const fs::path program = fs::read_symlink("/proc/self/exe", fault);
  if (!fault) {
    const fs::path near = (program.parent_path() / DataDirFromPrograms()).lexically_normal();
    if (fs::is_directory(near / "cards", fault)) return near.string();
  }
  return DataDirBuiltAt();
}

}  // namespace

const char* BundledDataDir() {
  static const std::string folder = FindDataDir();
  return folder.c_str();
}
