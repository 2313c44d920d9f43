// Usage: write_card_data FOLDER FILE
// Reads the printed data of a folder, as the programs would, and writes it as C++ source that
// defines `engine::BuiltInCardData()`, for the programs to carry. Exit status 1, with the fault,
// if the data is malformed or the file cannot be written. A file that already holds that source is
// left as it is, so that nothing built from it is built again.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "card_database.h"

namespace {

bool Holds(const char* path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string held{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return !in.bad() && held == text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_card_data FOLDER FILE\n";
    return 2;
  }
  try {
    const engine::CardDatabase database = engine::CardDatabase::Load(argv[1]);
    std::ostringstream source;
    database.WriteBuiltIn(source);
    const std::string text = std::move(source).str();
    if (Holds(argv[2], text)) return 0;
    // Written aside and moved into place, so that a build stopped halfway leaves no half a file.
    const std::string written = std::string(argv[2]) + ".new";
    {
      std::ofstream out(written, std::ios::binary);
      out << text;
      out.close();
      if (!out) throw std::runtime_error(written + ": cannot be written");
    }
    std::filesystem::rename(written, argv[2]);
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << "\n";
    return 1;
  }
  return 0;
}
