#pragma once

#include "group.h"

// A card's properties at one moment.
struct CardSnapshot {
  Passcode code = 0;
  Passcode code2 = 0;
  std::vector<Archetype> setcodes = {};
  Player controler;
  Location location = LOCATION_NONE;
  Location location_symbolic = LOCATION_NONE;  // the LOCATION_FZONE, LOCATION_PZONE... it is in
  int sequence = 0;
  int sequence_symbolic = 0;
  Position position = POS_NONE;
  CardType type = TYPE_NONE;
  Attribute attribute = ATTRIBUTE_NONE;
  Race race = RACE_NONE;
  int level = 0;
  int rank = 0;
  int lscale = 0;
  int link = 0;
  int attack = 0;
  int defense = 0;
  Status status = STATUS_NONE;
  Location summon_location = LOCATION_NONE;
  SummonType summon_type = SUMMON_TYPE_NONE;
  bool summon_proc_complete = false;

  static CardSnapshot Of(Card card);

  std::vector<Passcode> codes() const {
    return code2 ? std::vector{code, code2} : std::vector{code};
  }
  Location all_locations() const { return location | location_symbolic; }
};

// What the engine knows of a chain link: one member for each CHAININFO_* selector, those of
// CHAININFO_TRIGGERING_* that describe the card being in `triggering`. False for no link.
struct LinkInfo {
  int chain_id = 0;
  Effect triggering_effect;
  Player triggering_player;
  CardSnapshot triggering;
  Group target_cards;  // related or not
  Player target_player;
  int target_param = 0;
  Effect disable_reason;
  Player disable_player;

  explicit operator bool() const { return chain_id != 0; }
};

// What a link declares that it will, or may, do in one category.
struct OperationInfo {
  Group cards = {};
  int count = 0;
  Player player = PLAYER_0;
  std::int64_t param = 0;  // an amount, or the places that the cards come from

  Location places() const { return static_cast<Location>(param); }
};

// These very cards, and their number.
inline OperationInfo TheCards(const Group& cards, Player player = PLAYER_0) {
  return {.cards = cards, .count = cards.size(), .player = player};
}

// Cards that will be chosen from a player's places.
inline OperationInfo CardsFrom(int count, Player player, Location places) {
  return {.count = count, .player = player, .param = places};
}

// Damage, Life Points, draws, discards, coins or dice for a player.
inline OperationInfo Amount(Player player, int amount) {
  return {.player = player, .param = amount};
}
