#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine_only.h"
#include "printed_data.h"

namespace engine {

// A data file that cannot be read or is malformed. The text is "file:line: message".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The printed data of every card, in the format that data/cards/README.md describes.
class CardDatabase {
 public:
  // Reads one file, or every .tsv file of a folder. Throws DataError at the first fault.
  static CardDatabase Load(const std::filesystem::path& file_or_folder);

  // Null for an unknown passcode.
  const PrintedData* Find(Passcode code) const;
  // The stem of the file that holds the card; empty for an unknown passcode.
  std::string_view FamilyOf(Passcode code) const;
  // Ascending by passcode.
  const std::vector<PrintedData>& All() const { return cards_; }

 private:
  std::vector<PrintedData> cards_;
  std::vector<std::string> families_;
  std::vector<std::size_t> family_of_card_;  // for each of cards_, an index into families_
};

}  // namespace engine
