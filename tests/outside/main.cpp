#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "card_database.h"
#include "data_dir.h"
#include "play.h"

int main() {
  try {
    // The printed data and sample decks of the checkout that the program was built from.
    const std::filesystem::path data = BundledDataDir();
    const auto database = engine::CardDatabase::Load(data / "cards");
    const runner::CardPool pool = {database, StandardScripts()};
    const runner::PlayOptions options = {
        .decks = {runner::ReadDeck(data / "decks/blackwing.txt", database),
                  runner::ReadDeck(data / "decks/generic.txt", database)},
        .quiet = true};
    return runner::Play(pool, options, std::cout).errors == 0 ? 0 : 1;
  } catch (const std::runtime_error& error) {  // engine::DataError, runner::InputError
    std::cerr << error.what() << "\n";
    return 2;
  }
}
