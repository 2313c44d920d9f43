// The records behind the Card and Effect handles. The engine reaches them with `->`.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine_only.h"
#include "printed_data.h"
#include "script_api.h"
#include "zone_layout.h"

namespace engine {

using Cards = std::vector<Card>;
using Effects = std::vector<Effect>;

template <class T>
bool Contains(const std::vector<T>& items, const T& wanted) {
  return std::find(items.begin(), items.end(), wanted) != items.end();
}

// For the many arguments in which PLAYER_NONE means "the usual one".
inline Player RealOr(Player player, Player usual) { return player.IsReal() ? player : usual; }

// One T for each player.
template <class T>
class PerPlayer {
 public:
  T& operator[](Player player) { return items_[Checked(player)]; }
  const T& operator[](Player player) const { return items_[Checked(player)]; }

 private:
  static int Checked(Player player) {
    if (!player.IsReal()) ThrowScriptError("one of the two players was expected");
    return player.Index();
  }

  std::array<T, 2> items_{};
};

// Where a card is. zone_layout.h numbers the zones; in a pile, 0 is the bottom.
struct Place {
  Player controler;
  Location location = LOCATION_NONE;  // one real place; none for a token that is not on the field
  int sequence = 0;
  Position position = POS_NONE;
  bool pendulum_zone = false;  // placed there as a Pendulum card
};

// Why a card last moved.
struct Cause {
  Reason reason = REASON_NONE;
  Player player;
  Effect effect;
  Card card;
};

// The status bits that say how a card came to the field in this turn.
inline constexpr Status kArrivalStatus =
    STATUS_SUMMON_TURN | STATUS_FLIP_SUMMON_TURN | STATUS_SPSUMMON_TURN | STATUS_SET_TURN;

class Derivation;

struct CardState {
  int serial = 0;  // from 1, in order of creation
  PrintedData printed;
  Module* module = nullptr;
  Player owner;

  Place place;
  Place previous;
  CardSnapshot previous_on_field;  // as it last was on the field
  Cause cause;
  Status status = STATUS_NONE;
  int field_id = 0;
  int real_field_id = 0;
  int turn_id = 0;
  int arrived_in = 0;     // the operation in which it reached its place
  int left_field_as = 0;  // its real field id on the field, when its latest move took it from there
  int turn_counter = 0;

  Effects effects;  // registered on it, in order
  // A bit for each code, modulo 64, under which the index has listed one of those effects that
  // reach only this card. Set as they are listed and never cleared: a clear bit means none.
  std::uint64_t own_listings = 0;
  Effects flags;
  // What lets a script hold it apart from its copies: it has read the card's field ids since they
  // were last renewed, or kept the card in a label.
  bool ids_read = false;
  bool kept_in_label = false;
  // Advanced at every write to what tells the card apart from its copies (see likeness.h): its
  // place and the places, cause and records of its past, status, counts, ties, counters, flags,
  // effects and what they hold. Not by a card's place in a pile, which copies may differ in.
  std::uint64_t writes = 0;
  // Whether it is a like copy of `other`, as found while the two had made those writes.
  struct Likeness {
    Card other;
    std::uint64_t own_writes = 0;
    std::uint64_t others_writes = 0;
    bool alike = false;
  } likeness;

  // ---- Properties and negation
  bool forbidden = false;
  struct Counters {
    CounterKind kind;
    int count;
    int fragile;  // how many of them are lost when the card is negated
  };
  std::vector<Counters> counters;
  Derivation* derivations = nullptr;  // the properties being worked out, innermost first
  // The properties worked out while the legal moves were listed without asking a script, with the
  // listing, change count and fault count that they hold for. One bit each, by Property: `plain`
  // for a card read as itself, `as_material` for one read as a material of any summon.
  struct Worked {
    std::uint64_t listing = 0;
    std::uint64_t changes = 0;
    int faults = 0;
    std::uint32_t plain = 0;
    std::uint32_t as_material = 0;
    std::array<std::int64_t, 13> values = {};
    std::array<std::int64_t, 13> starts = {};  // what each value was worked out from
  } worked;

  // ---- Relations
  struct CardRelation {
    Card card;
    ResetFlags reset;
    Player reset_player;  // whose turns RESET_SELF_TURN means
    int own_id = 0;       // the real field ids of the holder and of the card when it was made
    int card_id = 0;
  };
  std::vector<CardRelation> card_relations;
  Cards card_targets;
  Cards targeted_by;

  // ---- Moves
  Location destination = LOCATION_NONE;
  bool departing = false;   // its move has been announced, and no other can take it away
  bool keeps_ties = false;  // has left, but its card targets and equip bonds are still readable
  struct Survival {
    Effect effect;
    int turn;
  };
  std::vector<Survival> survivals;  // owed to an EFFECT_INDESTRUCTABLE_COUNT without a count limit

  // ---- Field: positions, control, equip cards and Xyz materials
  Player home_controler;  // who controls it without EFFECT_SET_CONTROL; none: where it stands
  // Where the control rule moved it, though what applies there would take it back at once: it
  // stays while it stands there and the EFFECT_SET_CONTROL effects that would apply to it but for
  // immunity are these.
  struct ControlHold {
    Player side;
    int field_id = 0;
    std::vector<int> effects;
    bool operator==(const ControlHold&) const = default;
  };
  std::optional<ControlHold> control_hold;
  int last_spell_zone = 0;  // the zone that it came from as a Trap Monster
  int equipped_at = 0;      // a field id, to order its effects among later ones
  int lost_target_as = 0;   // its real field id when its bond with a monster ended
  Card equip_target;
  Card previous_equip_target;
  bool equip_ended_here = false;  // its last bond ended while it stayed where it is
  Cards equips;
  Card overlay_target;
  Card previous_overlay_target;
  Cards overlays;
  int overlays_when_left = 0;  // how many it held at its last move

  // ---- Chain
  struct EffectRelation {
    Effect effect;
    int chain_id;  // 0 when a script made it
  };
  std::vector<EffectRelation> effect_relations;

  // ---- Summons
  bool being_summoned = false;  // has arrived, and the summon can still be negated
  SummonType summon_type = SUMMON_TYPE_NONE;
  Location summon_location = LOCATION_NONE;  // with the symbolic places that it was part of
  Player summon_player;
  Cards materials;
  bool materials_unused = false;  // they were set for a summon that is still to come
  bool summon_negated = false;
  Passcode special_summon_once = 0;
  Effect monster_form;  // what makes a Trap a monster

  // ---- Battle
  struct Battles {  // of this turn
    int announced = 0;
    int attacked = 0;  // attacks that reached the Damage Step
    bool attacked_directly = false;
    std::vector<int> opponents;  // real field ids
    // The finished attacks of this Battle Phase: each target's real field id, 0 for a direct one.
    std::vector<int> used_attacks;
  } battles;
  Position battle_position = POS_NONE;
  int position_fixed_as = 0;  // its real field id when it attacked or was repositioned this turn
};

struct CountLimit {
  int max = 0;
  int used = 0;  // of a count without a code
  CountCode code;
  CountKind kind = EFFECT_COUNT_CODE_NONE;
};

struct EffectState {
  int id = 0;  // a field id, taken at registration; 0 until then
  Card owner;
  Card bearer;          // the card it is registered on; empty for a player's effect
  Player owner_player;  // none: whoever controls the owner
  bool deleted = false;
  bool cloned = false;  // it served as a model
  bool is_flag = false;

  StringId description = STRING_NONE;
  EffectType type = EFFECT_TYPE_NONE;
  Code code;
  Category category = CATEGORY_NONE;
  EffectFlag flags = EFFECT_FLAG_NONE;
  EffectFlag2 flags2 = EFFECT_FLAG2_NONE;
  EffectFlag action_flags = EFFECT_FLAG_NONE;  // what Does gave, which SetProperty may not drop
  // Whether the target is an action's that Does gave for an effect that starts by itself, or for
  // one that does not, with its probe left to the effect's type.
  enum class ActionProbe : unsigned char { kNone, kForForced, kForOther };
  ActionProbe action_probe = ActionProbe::kNone;
  Location range = LOCATION_NONE;
  // Places on each side, or 1 and 0 for players, or a position and a side for a summon procedure.
  std::uint32_t own_range = 0;
  std::uint32_t opposing_range = 0;
  Timing hint_timing[2] = {};
  CountLimit count;
  ResetFlags reset = RESET_NONE;
  int reset_count = 1;
  Player reset_player;  // whose turns RESET_SELF_TURN means

  Callback condition, cost, target, operation, value;
  std::vector<Number> labels;
  std::variant<std::monostate, Card, Group, Effect> label_object;

  int copy_id = 0;         // of the Card::CopyEffect that made it
  int owner_field_id = 0;  // the owner's real field id at registration
  int registered_in = 0;   // the turn of its registration
  // Where the index lists it, and when it was listed there: the index keeps each code's effects in
  // that order.
  Code listed_as;
  std::uint64_t listed = 0;
  bool condition_running = false;

  // ---- Its last activation
  Card active_holder;  // of an effect that an Xyz material lends
  CardType active_type = TYPE_NONE;
  Location active_location = LOCATION_NONE;
  int active_sequence = 0;
};

// A write to what tells a card apart from its copies: ends what was found alike for it.
inline void NoteWriteTo(Card card) {
  if (card) ++card->writes;
}

// A write to an effect after it was attached to a card, or to the list of its bearer's effects.
inline void NoteWriteOf(Effect effect) { NoteWriteTo(effect->bearer); }

// Marks a card written as a scope begins and again as it ends, around a write that the scope
// undoes.
class WrittenWithin {
 public:
  explicit WrittenWithin(Card card) : card_(card) { NoteWriteTo(card_); }
  WrittenWithin(const WrittenWithin&) = delete;
  ~WrittenWithin() { NoteWriteTo(card_); }

 private:
  Card card_;
};

// The Deck, hand, Graveyard, banishment and Extra Deck, numbered from 0.
inline constexpr int kPileCount = 5;
constexpr int PileNumber(Location pile) {
  switch (pile) {
    case LOCATION_DECK:
      return 0;
    case LOCATION_HAND:
      return 1;
    case LOCATION_GRAVE:
      return 2;
    case LOCATION_REMOVED:
      return 3;
    default:
      return 4;
  }
}
std::uint64_t NewPileMark();
inline std::array<std::uint64_t, kPileCount> NewPileMarks() {
  std::array<std::uint64_t, kPileCount> marks;
  for (std::uint64_t& mark : marks) mark = NewPileMark();
  return marks;
}

struct PlayerState {
  int life_points = 8000;
  // What the tolls of an activation will take from them, while its cost and target are probed.
  int set_aside = 0;
  std::array<Card, kMonsterZoneCount> monsters;
  std::array<Card, kSpellZoneCount> spells;
  // The zones of both rows that hold a card, as bits of a zone mask; kept by Put as it fills and
  // empties them.
  Zones taken = 0;
  // For each pile, by PileNumber: a mark that Put and Renumber set, whenever they change the pile
  // or the Xyz materials of a card in it, to a value that no pile has had before.
  std::array<std::uint64_t, kPileCount> pile_marks = NewPileMarks();
  Cards deck, hand, grave, banished, extra;
  Effects flags;
};

}  // namespace engine
