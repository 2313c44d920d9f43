#pragma once

#include <optional>

#include "callback.h"

// A card's script: what its Load() returns, once per duel. Fields that a card does not set stay
// empty. Designated initializers must follow this order.
struct Module {
  Passcode id = 0;
  void (*initial_effect)(Card) = nullptr;
  Passcode alias_of = 0;  // instead of all else: the card uses that card's script

  // What the card's text names.
  std::vector<Passcode> listed_names = {};
  std::vector<Archetype> listed_series = {};
  std::vector<CardType> listed_card_types = {};
  std::vector<CounterKind> counter_place_list = {};
  std::vector<CounterKind> counter_list = {};
  bool toss_coin = false;
  bool roll_dice = false;

  // Its materials.
  std::vector<Passcode> material = {};
  int material_count = 0;  // the most materials that its Fusion procedures take
  std::vector<Archetype> material_setcode = {};
  Race material_race = RACE_NONE;
  Passcode material_trap = 0;
  Location material_location = LOCATION_NONE;
  bool miracle_synchro_fusion = false;
  int synchro_tuner_required = 0;
  int synchro_nt_required = 0;
  std::vector<Passcode> fit_monster = {};
  Filter mat_filter = {};
  std::function<Verdict(Effect, Player, const Group&, Card)> ritual_custom_check = {};

  // What its archetype asks about it.
  std::optional<int> xyz_number = {};
  // Whether a Rank-Up effect may summon it on top of that material; none answers yes.
  std::function<bool(Card material, Effect e)> rum_limit = {};
  int LVnum = 0;
  Archetype LVset = {};
  bool dark_calling = false;
  Passcode assault_mode = 0;
  struct LevelAndRace {
    int level;
    Race race;
  };
  std::optional<LevelAndRace> max_metalmorph_stats = {};
  int pendulum_level = 0;

  // Set while the duel runs.
  std::vector<std::int64_t> announce_filter = {};
  Group has_malefic_unique = {};
};
