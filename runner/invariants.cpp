#include "invariants.h"

#include <algorithm>
#include <bit>

#include "log.h"
#include "piles.h"
#include "resets.h"
#include "zones.h"

namespace runner {
namespace {

using namespace engine;

struct Broken {
  std::string what;
};

// Kept apart, so that the checks that run after every command stay small enough to inline.
[[noreturn]] void Fail(Card card, const char* otherwise) {
  throw Broken{Describe(card) + " " + otherwise};
}

void Require(bool holds, Card card, const char* otherwise) {
  if (!holds) Fail(card, otherwise);
}

// Returns how many cards it met: this one and its Xyz materials. As each card names one place, no
// card can pass in two.
int CheckPlace(Card card, Player player, Location location, int sequence) {
  const Place& place = card->place;
  Require(place.controler == player && place.location == location && place.sequence == sequence,
          card, "lies in one place and names another");
  Require(!(card->printed.type & TYPE_TOKEN) || card.IsOnField(), card,
          "is a token that outlived the field");
  Require(card->overlays.empty() || card.IsOnField(), card, "kept Xyz materials off the field");
  int count = 0;
  for (Card material : card->overlays) {
    Require(material->place.location == LOCATION_OVERLAY && material->overlay_target == card &&
                material->place.sequence == count++,
            material, "is an Xyz material and names another place");
  }
  return 1 + count;
}

void CheckEquips(Card card) {
  for (Card equip : card->equips) {
    Require(equip->equip_target == card && equip->place.location == LOCATION_SZONE, equip,
            "is listed as an equip card and is none");
  }
  if (Card monster = card->equip_target) {
    Require(monster->place.location == LOCATION_MZONE && monster.IsFaceup() &&
                std::ranges::count(monster->equips, card) == 1,
            card, "is an equip card that lost its target");
  } else if ((card->printed.type & TYPE_EQUIP) && card->place.location == LOCATION_SZONE &&
             card.IsFaceup()) {
    Fail(card, "is an Equip Spell without a target");
  }
}

// Also adds the zones that hold a card to `held`. `existing` holds the zones that these rules
// have, as ZoneExists tells them.
template <std::size_t kZones>
int CheckRow(Player player, Location row, const std::array<Card, kZones>& zones, Zones existing,
             Zones& held) {
  // Most zones are empty, so those that hold a card are found first, with no branch for each, and
  // only they are visited, in the order of the row.
  Zones filled = 0;
  for (std::size_t sequence = 0; sequence < kZones; ++sequence) {
    filled |= Zones{static_cast<bool>(zones[sequence])} << sequence;
  }
  int count = 0;
  for (Zones left = filled; left != 0; left &= left - 1) {
    const int sequence = std::countr_zero(left);
    const Card card = zones[sequence];
    const Zones zone = ZoneBit(row, sequence);
    held |= zone;
    // As CheckPlace: a card that names the zone that it lies in lies on the field, where it may be
    // a token and keep materials, so only its place and its materials are left to check.
    const Place& place = card->place;
    Require(place.controler == player && place.location == row && place.sequence == sequence, card,
            "lies in one place and names another");
    int materials = 0;
    for (Card material : card->overlays) {
      Require(material->place.location == LOCATION_OVERLAY && material->overlay_target == card &&
                  material->place.sequence == materials++,
              material, "is an Xyz material and names another place");
    }
    count += 1 + materials;
    Require(zone & existing, card, "is in a zone that these rules do not have");
    Require(row != LOCATION_MZONE || IsMainZone(sequence) ||
                !Slot(player.Opponent(), row, OtherExtraZone(sequence)),
            card, "shares an Extra Monster Zone");
    Require(!card->being_summoned, card, "is still being summoned");
    CheckEquips(card);
  }
  return count;
}

// Says what is wrong with a card of a pile that failed the test in CheckPile.
[[noreturn]] void FailInPile(Card card, Player player, Location location, int sequence) {
  CheckPlace(card, player, location, sequence);
  Fail(card, "is a pile's card that is not as it should be");
}

// Most cards lie in piles, so the test that a pile's card passes is made in line, and only a card
// that fails it is looked at again to say what is wrong.
int CheckPile(Player player, Location location, const Cards& pile) {
  int sequence = 0;
  for (const Card card : pile) {
    const Place& place = card->place;
    if (place.controler != player || place.location != location || place.sequence != sequence ||
        (card->printed.type & TYPE_TOKEN) || !card->overlays.empty()) [[unlikely]] {
      FailInPile(card, player, location, sequence);
    }
    ++sequence;
  }
  return sequence;
}

// A pile as it was when it last passed: its mark and its size. Its cards pass again for as long as
// neither has changed, as what they are checked for changes only with Put or Renumber, which set a
// new mark; the size tells of a card added or taken out behind their backs.
struct Passed {
  std::uint64_t mark = 0;  // no pile's
  std::size_t size = 0;
};
thread_local PerPlayer<std::array<Passed, kPileCount>> passed;

// Checks the pile unless it is as it was when it last passed.
int CheckPileIfChanged(Player player, Location location, const Cards& pile, std::uint64_t mark,
                       Passed& last) {
  if (last.mark == mark && last.size == pile.size()) [[likely]] {
    return static_cast<int>(pile.size());
  }
  const int count = CheckPile(player, location, pile);
  last = {mark, pile.size()};
  return count;
}

void CheckCards() {
  std::ptrdiff_t found = 0;
  PerPlayer<Zones> held;
  const Zones existing = ExistingZones();
  for (Player player : BOTH_PLAYERS) {
    const PlayerState& side = game().players[player];
    found += CheckRow(player, LOCATION_MZONE, side.monsters, existing, held[player]);
    found += CheckRow(player, LOCATION_SZONE, side.spells, existing, held[player]);
    std::array<Passed, kPileCount>& seen = passed[player];
    const auto pile = [&](Location location, const Cards& cards) {
      const int number = PileNumber(location);
      return CheckPileIfChanged(player, location, cards, side.pile_marks[number], seen[number]);
    };
    found += pile(LOCATION_DECK, side.deck);
    found += pile(LOCATION_HAND, side.hand);
    found += pile(LOCATION_GRAVE, side.grave);
    found += pile(LOCATION_REMOVED, side.banished);
    found += pile(LOCATION_EXTRA, side.extra);
  }
  // Each card that names a place was counted in the place that it names, and none twice.
  if (found != game().placed) {
    throw Broken{"a card names a place that does not hold it"};
  }
  for (Player player : BOTH_PLAYERS) {
    if (held[player] != game().players[player].taken) {
      throw Broken{"the zones counted as taken are not those that hold a card"};
    }
  }
}

void CheckNothingIsOpen() {
  const Game& duel = game();
  if (!duel.chain.links.empty() || duel.chain.resolving) throw Broken{"a chain was left open"};
  if (!duel.summons.steps.empty()) throw Broken{"a summon was left open"};
  if (!duel.equip_steps.empty()) throw Broken{"an equip step was left open"};
  // A chain limit holds until the next link or the chain's end, and one set while none was open
  // until the window that follows closes.
  if (!duel.chain.link_limits.empty() || !duel.chain.chain_limits.empty()) {
    throw Broken{"a chain limit outlived its window"};
  }
  // What was set for a chain ends with it, or, set while none was open, once its window closed.
  const auto for_the_chain = [](Effect effect) { return (effect->reset & RESET_CHAIN) != 0; };
  if (std::ranges::any_of(duel.index.timed, for_the_chain)) {
    throw Broken{"an effect set for a chain outlived it"};
  }
  // So does a relation between two cards made for a chain, while both stay where they were.
  for (Card card : duel.index.with_timed_relations) {
    const auto holds_for_a_chain = [card](const CardState::CardRelation& relation) {
      return (relation.reset & RESET_CHAIN) && IsStillAsRelated(card, relation.own_id) &&
             IsStillAsRelated(relation.card, relation.card_id);
    };
    Require(std::ranges::none_of(card->card_relations, holds_for_a_chain), card,
            "holds a relation made for a chain that outlived it");
  }
  // A card's relation to a link of a chain, or to a trigger waiting for one, ends with it; only
  // one that a script made outside a chain stays.
  for (const CardState& state : duel.cards) {
    for (const CardState::EffectRelation& relation : state.effect_relations) {
      if (relation.chain_id != 0) [[unlikely]] {
        Fail(Card(const_cast<CardState*>(&state)), "is still related to a chain link that ended");
      }
    }
  }
}

}  // namespace

std::optional<std::string> BrokenInvariant() {
  try {
    CheckNothingIsOpen();
    CheckCards();
    return std::nullopt;
  } catch (const Broken& broken) {
    return broken.what;
  }
}

}  // namespace runner
