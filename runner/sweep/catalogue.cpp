/*
 * Makes one pass over the printed cards and files the place of each row under its family and its
 * base archetypes, and also as distinct if scripts or constants know the card. The known passcodes
 * are gathered before that pass, because it searches them for each row. Lookups then only read the
 * finished maps.
 */
#include "catalogue.h"

#include <algorithm>

#include "constant_names.h"
#include "random_player.h"

namespace runner {
namespace {

constexpr unsigned kBaseBits = 0xfff;  // of a set code: the rest marks a sub-archetype

// The passcodes that scripts know: their own, those that their modules name, and those whose
// names their cards bear.
std::vector<Passcode> KnownNames(const CardPool& pool) {
  // This duel has no decks and is never played: it exists to load the module of each script.
  RandomPlayer players(Dice(0, 0));
  engine::Observer nobody;
  engine::Game duel({}, pool.database, pool.scripts, players, nobody);
  std::vector<Passcode> known;
  for (const ScriptEntry& script : pool.scripts.cards) {
    known.push_back(script.code);
    if (const PrintedData* printed = pool.database.Find(script.code)) {
      known.push_back(printed->alias);
    }
    const Module& module = duel.ModuleOf(script.code);
    for (const std::vector<Passcode>* names :
         {&module.listed_names, &module.material, &module.fit_monster}) {
      known.insert(known.end(), names->begin(), names->end());
    }
    known.push_back(module.material_trap);
    known.push_back(module.assault_mode);
  }
  // Equal codes must be neighbours for `unique`, and the binary search in the constructor needs
  // the order.
  std::ranges::sort(known);
  known.erase(std::ranges::unique(known).begin(), known.end());
  return known;
}

}  // namespace

Catalogue::Catalogue(const CardPool& pool) : cards_(pool.database.All()) {
  const std::vector<Passcode> known = KnownNames(pool);
  const auto is_known = [&](Passcode code) {
    // Zero is no card, though an unset alias can put it in the list.
    return code != 0 && std::ranges::binary_search(known, code);
  };
  for (std::uint32_t place = 0; place < cards_.size(); ++place) {
    const PrintedData& card = cards_[place];
    if (is_known(card.code) || is_known(card.alias) ||
        engine::NameOfPasscode(card.code) != std::to_string(card.code)) {
      distinct_.push_back(place);
    }
    families_[pool.database.FamilyOf(card.code)].push_back(place);
    for (const Archetype setcode : card.setcodes) {
      Rows& base = bases_[setcode & kBaseBits];
      // Set codes 0x1046 and 0x2046 share the base 0x046. Places ascend, so comparing with the
      // last entry is enough to list such a card once.
      if (base.empty() || base.back() != place) base.push_back(place);
    }
  }
}

const Catalogue::Rows& Catalogue::OfFamily(std::string_view family) const {
  static const Rows kNone;
  const auto found = families_.find(family);
  return found == families_.end() ? kNone : found->second;
}

const Catalogue::Rows& Catalogue::OfBase(Archetype archetype) const {
  static const Rows kNone;
  const auto found = bases_.find(archetype & kBaseBits);
  return found == bases_.end() ? kNone : found->second;
}

}  // namespace runner
