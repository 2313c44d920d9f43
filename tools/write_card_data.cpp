// Usage: write_card_data FOLDER FILE
// Reads the printed data of a folder, as the programs would, and writes it as C++ source that
// defines `engine::BuiltInCardData()`, for the programs to carry. Exit status 1, with the fault,
// if the data is malformed or the file cannot be written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "card_database.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_card_data FOLDER FILE\n";
    return 2;
  }
  try {
    const engine::CardDatabase database = engine::CardDatabase::Load(argv[1]);
    // Written aside and moved into place, so that a build stopped halfway leaves no half a file.
    const std::string written = std::string(argv[2]) + ".new";
    {
      std::ofstream out(written);
      database.WriteBuiltIn(out);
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
