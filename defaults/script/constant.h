// The numbers that scripts and the engine exchange.
//
// Each family is its own type, with only the operators that make sense for it. The families are
// open: a value needs no name to be valid, as in `EffectCode{id}` or `~RACE_DRAGON`.
//
// Values marked "own" are this project's choice, and an engine may be built against others as long
// as they pass constant_rules.cpp. All other values are fixed.
#pragma once

#include <cstdint>

#define DUELWRIGHT_BIT_SET(Set)                                  \
  constexpr Set operator|(Set a, Set b) { return Set(+a | +b); } \
  constexpr Set operator&(Set a, Set b) { return Set(+a & +b); } \
  constexpr Set operator~(Set a) { return Set(~+a); }            \
  constexpr Set& operator|=(Set& a, Set b) { return a = a | b; } \
  constexpr Set& operator&=(Set& a, Set b) { return a = a & b; }

// The number that identifies a card, of at most nine decimal digits.
using Passcode = std::int32_t;

// ---- Players and places ----

// One of the two duellists, or one of three stand-ins for them (own values).
class Player {
 public:
  constexpr Player() = default;
  constexpr explicit Player(int index) : index_(index) {}

  // 0 or 1 for a duellist.
  constexpr int Index() const { return index_; }
  constexpr bool IsReal() const { return index_ == 0 || index_ == 1; }
  // A stand-in is its own opponent.
  constexpr Player Opponent() const { return IsReal() ? Player(1 - index_) : *this; }

  constexpr bool operator==(const Player&) const = default;

 private:
  int index_ = -1;
};

constexpr Player PLAYER_0{0};
constexpr Player PLAYER_1{1};
constexpr Player PLAYER_NONE{};  // the mover in a rule move, the winner of a draw
constexpr Player PLAYER_ALL{-2};
constexpr Player PLAYER_EITHER{-3};  // not yet known; only in operation information
constexpr Player BOTH_PLAYERS[2] = {PLAYER_0, PLAYER_1};

enum Location : std::uint32_t {
  LOCATION_NONE = 0,
  LOCATION_DECK = 0x1,
  LOCATION_HAND = 0x2,
  LOCATION_MZONE = 0x4,  // Main and Extra Monster Zones
  LOCATION_SZONE = 0x8,  // includes the Field and Pendulum Zones
  LOCATION_GRAVE = 0x10,
  LOCATION_REMOVED = 0x20,
  LOCATION_EXTRA = 0x40,
  LOCATION_OVERLAY = 0x80,  // attached as Xyz material

  // Symbolic: parts of the places above. Not valid as the range of a trigger effect.
  LOCATION_FZONE = 0x100,
  LOCATION_PZONE = 0x200,
  LOCATION_STZONE = 0x400,
  LOCATION_MMZONE = 0x800,
  LOCATION_EMZONE = 0x1000,

  // Destinations of redirecting effects: the bottom of the Deck, and shuffled into it.
  LOCATION_DECKBOT = 0x10001,
  LOCATION_DECKSHF = 0x20001,

  LOCATION_ONFIELD = LOCATION_MZONE | LOCATION_SZONE,
  LOCATION_PUBLIC = LOCATION_ONFIELD | LOCATION_GRAVE | LOCATION_REMOVED,
  LOCATION_ALL = 0x3ff,
};
DUELWRIGHT_BIT_SET(Location)

// One bit for each zone.
using Zones = std::uint32_t;
constexpr Zones ZONE_CENTER_MMZ = 0x4;
constexpr Zones ZONES_MMZ = 0x1f;
constexpr Zones ZONES_EMZ = 0x60;
constexpr Zones ZONES_ALL = 0xffffffff;

// Where in a Deck a card goes.
enum DeckSequence : std::int32_t {
  SEQ_DECKTOP = 0,
  SEQ_DECKBOTTOM = 1,
  SEQ_DECKSHUFFLE = 2,
};

// What free zones are counted for (own).
enum LocationReason : std::int32_t {
  LOCATION_REASON_TOFIELD = 1,
  LOCATION_REASON_CONTROL,
  LOCATION_REASON_COUNT,
};

enum Position : std::uint32_t {
  POS_NONE = 0,
  POS_FACEUP_ATTACK = 0x1,
  POS_FACEDOWN_ATTACK = 0x2,
  POS_FACEUP_DEFENSE = 0x4,
  POS_FACEDOWN_DEFENSE = 0x8,
  POS_FACEUP = 0x5,
  POS_FACEDOWN = 0xa,
  POS_ATTACK = 0x3,
  POS_DEFENSE = 0xc,
  // Joined to a new position: the change starts no flip effect.
  NO_FLIP_EFFECT = 0x10000,
};
DUELWRIGHT_BIT_SET(Position)

// ---- What a card is ----

enum CardType : std::uint32_t {
  TYPE_NONE = 0,
  TYPE_MONSTER = 0x1,
  TYPE_SPELL = 0x2,
  TYPE_TRAP = 0x4,
  TYPE_NORMAL = 0x10,
  TYPE_EFFECT = 0x20,
  TYPE_FUSION = 0x40,
  TYPE_RITUAL = 0x80,
  TYPE_TRAPMONSTER = 0x100,
  TYPE_SPIRIT = 0x200,
  TYPE_UNION = 0x400,
  TYPE_GEMINI = 0x800,
  TYPE_TUNER = 0x1000,
  TYPE_SYNCHRO = 0x2000,
  TYPE_TOKEN = 0x4000,
  TYPE_MAXIMUM = 0x8000,
  TYPE_QUICKPLAY = 0x10000,
  TYPE_CONTINUOUS = 0x20000,
  TYPE_EQUIP = 0x40000,
  TYPE_FIELD = 0x80000,
  TYPE_COUNTER = 0x100000,
  TYPE_FLIP = 0x200000,
  TYPE_TOON = 0x400000,
  TYPE_XYZ = 0x800000,
  TYPE_PENDULUM = 0x1000000,
  TYPE_SPSUMMON = 0x2000000,
  TYPE_LINK = 0x4000000,
  TYPE_SKILL = 0x8000000,
  TYPE_ACTION = 0x10000000,
  TYPE_PLUS = 0x20000000,
  TYPE_MINUS = 0x40000000,
  TYPE_ARMOR = 0x80000000,

  TYPES_TOKEN = TYPE_MONSTER | TYPE_NORMAL | TYPE_TOKEN,
  TYPE_EXTRA = TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_LINK,
  TYPE_PLUSMINUS = TYPE_PLUS | TYPE_MINUS,
};
DUELWRIGHT_BIT_SET(CardType)

// Own, but for EARTH.
enum Attribute : std::uint32_t {
  ATTRIBUTE_NONE = 0,
  ATTRIBUTE_EARTH = 1u << 0,
  ATTRIBUTE_WATER = 1u << 1,
  ATTRIBUTE_FIRE = 1u << 2,
  ATTRIBUTE_WIND = 1u << 3,
  ATTRIBUTE_LIGHT = 1u << 4,
  ATTRIBUTE_DARK = 1u << 5,
  ATTRIBUTE_DIVINE = 1u << 6,
  ATTRIBUTE_ALL = (ATTRIBUTE_DIVINE << 1) - 1,
};
DUELWRIGHT_BIT_SET(Attribute)

// Own.
enum Race : std::uint32_t {
  RACE_NONE = 0,
  RACE_WARRIOR = 1u << 0,
  RACE_SPELLCASTER = 1u << 1,
  RACE_FAIRY = 1u << 2,
  RACE_FIEND = 1u << 3,
  RACE_ZOMBIE = 1u << 4,
  RACE_MACHINE = 1u << 5,
  RACE_AQUA = 1u << 6,
  RACE_PYRO = 1u << 7,
  RACE_ROCK = 1u << 8,
  RACE_WINGEDBEAST = 1u << 9,
  RACE_PLANT = 1u << 10,
  RACE_INSECT = 1u << 11,
  RACE_THUNDER = 1u << 12,
  RACE_DRAGON = 1u << 13,
  RACE_BEAST = 1u << 14,
  RACE_BEASTWARRIOR = 1u << 15,
  RACE_DINOSAUR = 1u << 16,
  RACE_FISH = 1u << 17,
  RACE_SEASERPENT = 1u << 18,
  RACE_REPTILE = 1u << 19,
  RACE_PSYCHIC = 1u << 20,
  RACE_DIVINE = 1u << 21,
  RACE_CREATORGOD = 1u << 22,
  RACE_WYRM = 1u << 23,
  RACE_CYBERSE = 1u << 24,
  RACE_ILLUSION = 1u << 25,
  RACE_ALL = (RACE_ILLUSION << 1) - 1,
  RACES_BEAST_BWARRIOR_WINGB = RACE_BEAST | RACE_BEASTWARRIOR | RACE_WINGEDBEAST,
};
DUELWRIGHT_BIT_SET(Race)

// Own.
enum LinkMarker : std::uint32_t {
  LINK_MARKER_NONE = 0,
  LINK_MARKER_BOTTOM_LEFT = 1u << 0,
  LINK_MARKER_BOTTOM = 1u << 1,
  LINK_MARKER_BOTTOM_RIGHT = 1u << 2,
  LINK_MARKER_LEFT = 1u << 3,
  LINK_MARKER_RIGHT = 1u << 4,
  LINK_MARKER_TOP_LEFT = 1u << 5,
  LINK_MARKER_TOP = 1u << 6,
  LINK_MARKER_TOP_RIGHT = 1u << 7,
};
DUELWRIGHT_BIT_SET(LinkMarker)

// A card's running state (own).
enum Status : std::uint32_t {
  STATUS_NONE = 0,
  STATUS_DISABLED = 1u << 0,
  STATUS_EFFECT_ENABLED = 1u << 1,
  STATUS_SUMMON_TURN = 1u << 2,
  STATUS_FLIP_SUMMON_TURN = 1u << 3,
  STATUS_SPSUMMON_TURN = 1u << 4,
  STATUS_SET_TURN = 1u << 5,
  STATUS_PROC_COMPLETE = 1u << 6,  // properly summoned
  STATUS_NO_LEVEL = 1u << 7,
  STATUS_CHAINING = 1u << 8,  // has an effect activating in the current chain
  STATUS_ACTIVATE_DISABLED = 1u << 9,
  STATUS_ACT_FROM_HAND = 1u << 10,
  STATUS_COPYING_EFFECT = 1u << 11,
  STATUS_BATTLE_DESTROYED = 1u << 12,  // destroyed by battle, not yet sent away
  STATUS_DESTROY_CONFIRMED = 1u << 13,
  STATUS_LEAVE_CONFIRMED = 1u << 14,
  STATUS_ATTACK_CANCELED = 1u << 15,
  STATUS_OPPO_BATTLE = 1u << 16,
};
DUELWRIGHT_BIT_SET(Status)

// A property that summon checks can be made to see on a card (own).
enum Assume : std::int32_t {
  ASSUME_CODE = 1,
  ASSUME_TYPE,
  ASSUME_RACE,
};

// ---- Why and when ----

// Why a card moved or an action happened (own). A material event reports one of the last five
// alone.
enum Reason : std::uint32_t {
  REASON_NONE = 0,
  REASON_EFFECT = 1u << 0,
  REASON_COST = 1u << 1,
  REASON_RULE = 1u << 2,
  REASON_BATTLE = 1u << 3,
  REASON_ADJUST = 1u << 4,
  REASON_LOST_TARGET = 1u << 5,  // its equip or lasting target is gone
  REASON_DESTROY = 1u << 6,
  REASON_RELEASE = 1u << 7,
  REASON_DISCARD = 1u << 8,
  REASON_DRAW = 1u << 9,
  REASON_EXCAVATE = 1u << 10,
  REASON_RETURN = 1u << 11,
  REASON_REPLACE = 1u << 12,
  REASON_REDIRECT = 1u << 13,
  REASON_TEMPORARY = 1u << 14,
  REASON_SUMMON = 1u << 15,
  REASON_MATERIAL = 1u << 16,
  REASON_FUSION = 1u << 17,
  REASON_RITUAL = 1u << 18,
  REASON_SYNCHRO = 1u << 19,
  REASON_XYZ = 1u << 20,
  REASON_LINK = 1u << 21,
};
DUELWRIGHT_BIT_SET(Reason)

// Own. The values rise in turn order, so phases can be compared as well as masked.
enum Phase : std::uint32_t {
  PHASE_NONE = 0,
  PHASE_DRAW = 1u << 0,
  PHASE_STANDBY = 1u << 1,
  PHASE_MAIN1 = 1u << 2,
  PHASE_BATTLE_START = 1u << 3,
  PHASE_BATTLE_STEP = 1u << 4,
  PHASE_DAMAGE = 1u << 5,
  PHASE_DAMAGE_CAL = 1u << 6,
  PHASE_BATTLE = 1u << 7,  // the closing step of the Battle Phase
  PHASE_MAIN2 = 1u << 8,
  PHASE_END = 1u << 9,
};
DUELWRIGHT_BIT_SET(Phase)

// When a registered effect or flag ends (own). The low bits hold phases.
enum ResetFlags : std::uint32_t {
  RESET_NONE = 0,
  RESET_EVENT = 1u << 10,      // at one of the card events joined to it
  RESET_PHASE = 1u << 11,      // at the phase joined to it
  RESET_SELF_TURN = 1u << 12,  // only the owner's turns count
  RESET_OPPO_TURN = 1u << 13,  // only the opponent's turns count
  RESET_CHAIN = 1u << 14,      // with the current chain

  // The card events.
  RESET_TOFIELD = 1u << 15,
  RESET_LEAVE = 1u << 16,
  RESET_TODECK = 1u << 17,
  RESET_TOHAND = 1u << 18,
  RESET_TEMP_REMOVE = 1u << 19,
  RESET_REMOVE = 1u << 20,
  RESET_TOGRAVE = 1u << 21,
  RESET_TURN_SET = 1u << 22,
  RESET_DISABLE = 1u << 23,
  RESET_CONTROL = 1u << 24,
  RESET_OVERLAY = 1u << 25,
  RESET_MSCHANGE = 1u << 26,
  RESET_CODE = 1u << 27,
  RESET_COPY = 1u << 28,
  // With RESET_PHASE: only the phases that are played count, not those that are skipped or lie
  // in a skipped turn.
  RESET_PLAYED = 1u << 29,
  // With RESET_PHASE: no phase of the turn in which it was registered counts, so that it waits
  // for such a phase of a later turn.
  RESET_LATER_TURNS = 1u << 30,

  // Only the two PHASE_END unions hold RESET_EVENT; join it to the others.
  RESETS_STANDARD = RESET_TOFIELD | RESET_LEAVE | RESET_TODECK | RESET_TOHAND | RESET_TEMP_REMOVE |
                    RESET_REMOVE | RESET_TOGRAVE | RESET_TURN_SET,
  RESETS_STANDARD_DISABLE = RESETS_STANDARD | RESET_DISABLE,
  RESETS_STANDARD_PHASE_END = RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_END,
  RESETS_STANDARD_DISABLE_PHASE_END = RESETS_STANDARD_PHASE_END | RESET_DISABLE,
  RESETS_REDIRECT =
      (RESETS_STANDARD | RESET_OVERLAY | RESET_MSCHANGE) & ~(RESET_TOFIELD | RESET_LEAVE),
  RESETS_CANNOT_ACT = RESETS_STANDARD & ~RESET_LEAVE,
  RESETS_STANDARD_EXC_GRAVE = RESETS_STANDARD & ~(RESET_LEAVE | RESET_TOGRAVE),
};
DUELWRIGHT_BIT_SET(ResetFlags)
constexpr ResetFlags operator|(ResetFlags reset, Phase phase) {
  return ResetFlags(+reset | +phase);
}
constexpr Phase operator&(ResetFlags reset, Phase phase) { return Phase(+reset & +phase); }

// The windows in which a client offers a quick activation (own).
enum Timing : std::uint32_t {
  TIMING_NONE = 0,
  TIMING_DRAW_PHASE = 1u << 0,
  TIMING_STANDBY_PHASE = 1u << 1,
  TIMING_MAIN_END = 1u << 2,
  TIMING_BATTLE_START = 1u << 3,
  TIMING_BATTLE_END = 1u << 4,
  TIMING_BATTLE_PHASE = 1u << 5,
  TIMING_BATTLE_STEP_END = 1u << 6,
  TIMING_ATTACK = 1u << 7,
  TIMING_DAMAGE_STEP = 1u << 8,
  TIMING_DAMAGE_CAL = 1u << 9,
  TIMING_END_PHASE = 1u << 10,
  TIMING_SUMMON = 1u << 11,
  TIMING_SPSUMMON = 1u << 12,
  TIMING_SSET = 1u << 13,
  TIMING_EQUIP = 1u << 14,
  TIMING_CHAIN_END = 1u << 15,
  TIMING_DESTROY = 1u << 16,
  TIMING_TOGRAVE = 1u << 17,
  TIMING_TOHAND = 1u << 18,
  TIMINGS_CHECK_MONSTER = TIMING_SUMMON | TIMING_SPSUMMON,
  TIMINGS_CHECK_MONSTER_E = TIMINGS_CHECK_MONSTER | TIMING_END_PHASE,
};
DUELWRIGHT_BIT_SET(Timing)

// What a trigger, quick or continuous effect answers (own). An effect keeps its event or its effect
// code in one field, so the two never share a value. The plain events are dense in 384..511.
enum EventCode : std::int32_t {
  EVENT_NONE = 0,

  // Chain windows and state
  EVENT_FREE_CHAIN = 384,  // no event: any open window
  EVENT_CHAINING,
  EVENT_BECOME_TARGET,
  EVENT_CHAIN_SOLVING,
  EVENT_CHAIN_SOLVED,
  EVENT_CHAIN_NEGATED,
  EVENT_CHAIN_END,
  EVENT_BREAK_EFFECT,
  EVENT_ADJUST,

  // Summons and positions
  EVENT_SUMMON,
  EVENT_SUMMON_SUCCESS,
  EVENT_FLIP_SUMMON,
  EVENT_FLIP_SUMMON_SUCCESS,
  EVENT_SPSUMMON,
  EVENT_SPSUMMON_SUCCESS,
  EVENT_SPSUMMON_NEGATED,
  EVENT_MSET,
  EVENT_SSET,
  EVENT_FLIP,
  EVENT_CHANGE_POS,
  EVENT_BE_MATERIAL,

  // Moves
  EVENT_TO_HAND,
  EVENT_TOHAND_CONFIRM,
  EVENT_TO_DECK,
  EVENT_TO_GRAVE,
  EVENT_REMOVE,
  EVENT_LEAVE_FIELD_P,  // just before leaving
  EVENT_LEAVE_FIELD,
  EVENT_LEAVE_GRAVE,
  EVENT_MOVE,
  EVENT_DESTROY,  // about to be destroyed
  EVENT_DESTROYED,
  EVENT_RELEASE,
  EVENT_DISCARD,
  EVENT_PREDRAW,
  EVENT_DRAW,
  EVENT_EQUIP,
  EVENT_CONTROL_CHANGED,
  EVENT_DETACH_MATERIAL,

  // Battle
  EVENT_ATTACK_ANNOUNCE,
  EVENT_ATTACK_DISABLED,
  EVENT_BE_BATTLE_TARGET,
  EVENT_BATTLE_START,
  EVENT_BATTLE_CONFIRM,
  EVENT_PRE_DAMAGE_CALCULATE,
  EVENT_PRE_BATTLE_DAMAGE,
  EVENT_BATTLE_DAMAGE,
  EVENT_BATTLED,
  EVENT_BATTLE_DESTROYING,
  EVENT_BATTLE_DESTROYED,
  EVENT_DAMAGE_STEP_END,

  // Life points and chance
  EVENT_DAMAGE,
  EVENT_RECOVER,
  EVENT_PAY_LPCOST,
  EVENT_TOSS_COIN,
  EVENT_TOSS_DICE,

  // Turn
  EVENT_TURN_END,

  // Bases for sums, above every passcode
  EVENT_PHASE = 0x40100000,        // + a phase: during that phase
  EVENT_PHASE_START = 0x40200000,  // + a phase: as it begins
  EVENT_CUSTOM = 0x41000000,       // + a passcode: that card's private event
};
constexpr EventCode operator+(EventCode base, Passcode code) { return EventCode(+base + code); }
constexpr EventCode operator+(EventCode base, Phase phase) { return EventCode(+base + +phase); }
constexpr EventCode operator|(EventCode base, Phase phase) { return EventCode(+base | +phase); }

// What a player has done this turn.
enum Activity : std::int32_t {
  ACTIVITY_SUMMON = 1,
  ACTIVITY_NORMALSUMMON = 2,
  ACTIVITY_SPSUMMON = 3,
  ACTIVITY_FLIPSUMMON = 4,
  ACTIVITY_ATTACK = 5,
  ACTIVITY_BATTLE_PHASE = 6,
  ACTIVITY_CHAIN = 7,
};

// ---- Effects ----

enum EffectType : std::uint32_t {
  EFFECT_TYPE_NONE = 0,
  EFFECT_TYPE_SINGLE = 0x1,     // works on the card that bears it
  EFFECT_TYPE_FIELD = 0x2,      // works from its range on what is in its target range
  EFFECT_TYPE_EQUIP = 0x4,      // works on the equipped monster
  EFFECT_TYPE_ACTIONS = 0x8,    // class bit of acting effects; scripts only test it
  EFFECT_TYPE_ACTIVATE = 0x10,  // the activation of a Spell or Trap
  EFFECT_TYPE_FLIP = 0x20,
  EFFECT_TYPE_IGNITION = 0x40,
  EFFECT_TYPE_TRIGGER_O = 0x80,  // O is optional, F is forced
  EFFECT_TYPE_QUICK_O = 0x100,
  EFFECT_TYPE_TRIGGER_F = 0x200,
  EFFECT_TYPE_QUICK_F = 0x400,
  EFFECT_TYPE_CONTINUOUS = 0x800,  // runs at once on its event, outside the chain
  EFFECT_TYPE_XMATERIAL = 0x1000,  // belongs to the Xyz monster this card is attached to
  EFFECT_TYPE_GRANT = 0x2000,      // with FIELD: gives its label object to the cards covered
  EFFECT_TYPE_TARGET = 0x4000,
};
DUELWRIGHT_BIT_SET(EffectType)

// Bit 0x40000000 is retired and must not be reused.
enum EffectFlag : std::uint32_t {
  EFFECT_FLAG_NONE = 0,
  EFFECT_FLAG_INITIAL = 0x1,
  EFFECT_FLAG_FUNC_VALUE = 0x2,
  EFFECT_FLAG_COUNT_LIMIT = 0x4,
  EFFECT_FLAG_FIELD_ONLY = 0x8,  // registered for a player, not on a card
  EFFECT_FLAG_CARD_TARGET = 0x10,
  EFFECT_FLAG_IGNORE_RANGE = 0x20,  // a field effect that reaches every place
  EFFECT_FLAG_ABSOLUTE_TARGET = 0x40,
  EFFECT_FLAG_IGNORE_IMMUNE = 0x80,
  EFFECT_FLAG_SET_AVAILABLE = 0x100,  // also applies to and from face-down cards
  EFFECT_FLAG_CANNOT_NEGATE = 0x200,
  EFFECT_FLAG_CANNOT_DISABLE = 0x400,  // keeps applying when its card is negated
  EFFECT_FLAG_PLAYER_TARGET = 0x800,
  EFFECT_FLAG_BOTH_SIDE = 0x1000,  // either player may activate it
  EFFECT_FLAG_COPY_INHERIT = 0x2000,
  EFFECT_FLAG_DAMAGE_STEP = 0x4000,
  EFFECT_FLAG_DAMAGE_CAL = 0x8000,
  EFFECT_FLAG_DELAY = 0x10000,
  EFFECT_FLAG_SINGLE_RANGE = 0x20000,  // applies only while its card is in its range
  EFFECT_FLAG_UNCOPYABLE = 0x40000,
  EFFECT_FLAG_OATH = 0x80000,            // a restriction taken on by activating
  EFFECT_FLAG_SPSUM_PARAM = 0x100000,    // the target range gives position and side
  EFFECT_FLAG_REPEAT = 0x200000,         // a final value that depends on other monsters
  EFFECT_FLAG_NO_TURN_RESET = 0x400000,  // the count limit is not renewed each turn
  EFFECT_FLAG_EVENT_PLAYER = 0x800000,   // the event's player becomes the effect's
  EFFECT_FLAG_OWNER_RELATE = 0x1000000,  // lasts while its owner stays related
  EFFECT_FLAG_CANNOT_INACTIVATE = 0x2000000,
  EFFECT_FLAG_CLIENT_HINT = 0x4000000,  // the description shows on what it affects
  EFFECT_FLAG_CONTINUOUS_TARGET = 0x8000000,
  EFFECT_FLAG_LIMIT_ZONE = 0x10000000,  // the value gives the zones to activate in
  EFFECT_FLAG_IMMEDIATELY_APPLY = 0x80000000,
};
DUELWRIGHT_BIT_SET(EffectFlag)

enum EffectFlag2 : std::uint32_t {
  EFFECT_FLAG2_NONE = 0,
  EFFECT_FLAG2_CONTINUOUS_EQUIP = 0x1,
  EFFECT_FLAG2_COF = 0x2,
  // Does not trigger on the very event that brought its card to the place it triggers from.
  EFFECT_FLAG2_CHECK_SIMULTANEOUS = 0x4,
  EFFECT_FLAG2_MAJESTIC_MUST_COPY = 0x8,  // own
  EFFECT_FLAG2_FORCE_ACTIVATE_LOCATION = 0x40000000,
};
DUELWRIGHT_BIT_SET(EffectFlag2)

// How a count limit is kept (own).
enum CountKind : std::uint32_t {
  EFFECT_COUNT_CODE_NONE = 0,
  EFFECT_COUNT_CODE_OATH = 1u << 0,
  EFFECT_COUNT_CODE_DUEL = 1u << 1,
  EFFECT_COUNT_CODE_SINGLE = 1u << 2,
  EFFECT_COUNT_CODE_CHAIN = 1u << 3,
};
DUELWRIGHT_BIT_SET(CountKind)

// What an activated effect does (own).
enum Category : std::uint64_t {
  CATEGORY_NONE = 0,
  CATEGORY_DESTROY = 1u << 0,
  CATEGORY_RELEASE = 1u << 1,
  CATEGORY_REMOVE = 1u << 2,
  CATEGORY_TOHAND = 1u << 3,
  CATEGORY_SEARCH = 1u << 4,
  CATEGORY_TODECK = 1u << 5,
  CATEGORY_TOEXTRA = 1u << 6,
  CATEGORY_TOGRAVE = 1u << 7,
  CATEGORY_DECKDES = 1u << 8,  // from the top of a Deck to the Graveyard
  CATEGORY_HANDES = 1u << 9,   // discard from a hand
  CATEGORY_LEAVE_GRAVE = 1u << 10,
  CATEGORY_DRAW = 1u << 11,
  CATEGORY_SUMMON = 1u << 12,
  CATEGORY_SPECIAL_SUMMON = 1u << 13,
  CATEGORY_FUSION_SUMMON = 1u << 14,
  CATEGORY_TOKEN = 1u << 15,
  CATEGORY_SET = 1u << 16,
  CATEGORY_POSITION = 1u << 17,
  CATEGORY_CONTROL = 1u << 18,
  CATEGORY_EQUIP = 1u << 19,
  CATEGORY_COUNTER = 1u << 20,
  CATEGORY_NEGATE = 1u << 21,
  CATEGORY_DISABLE = 1u << 22,
  CATEGORY_DISABLE_SUMMON = 1u << 23,
  CATEGORY_DAMAGE = 1u << 24,
  CATEGORY_RECOVER = 1u << 25,
  CATEGORY_ATKCHANGE = 1u << 26,
  CATEGORY_DEFCHANGE = 1u << 27,
  CATEGORY_LVCHANGE = 1u << 28,
  CATEGORY_COIN = 1u << 29,
  CATEGORY_DICE = 1u << 30,
  CATEGORY_ANNOUNCE = 1u << 31,
};
DUELWRIGHT_BIT_SET(Category)

// What a lasting or procedural effect does. A card may also use its passcode as a code of its own.
// The engine's codes (own) are dense in 1..255, so that it can index by them.
enum EffectCode : std::int32_t {
  EFFECT_NONE = 0,

  // Statistics
  EFFECT_UPDATE_ATTACK = 1,
  EFFECT_UPDATE_DEFENSE,
  EFFECT_SET_ATTACK,
  EFFECT_SET_ATTACK_FINAL,
  EFFECT_SET_BASE_ATTACK,
  EFFECT_SET_DEFENSE,
  EFFECT_SET_DEFENSE_FINAL,
  EFFECT_SET_BASE_DEFENSE,
  EFFECT_SWAP_ATTACK_FINAL,
  EFFECT_SWAP_DEFENSE_FINAL,
  EFFECT_SWAP_BASE_AD,
  EFFECT_REVERSE_UPDATE,
  EFFECT_UPDATE_LEVEL,
  EFFECT_CHANGE_LEVEL,
  EFFECT_CHANGE_LEVEL_FINAL,
  EFFECT_UPDATE_RANK,
  EFFECT_CHANGE_RANK,
  EFFECT_UPDATE_LSCALE,
  EFFECT_UPDATE_RSCALE,
  EFFECT_CHANGE_LSCALE,
  EFFECT_CHANGE_RSCALE,
  EFFECT_XYZ_LEVEL,      // two Levels: second << 16 | first
  EFFECT_SYNCHRO_LEVEL,  // likewise

  // Identity
  EFFECT_ADD_CODE,
  EFFECT_CHANGE_CODE,
  EFFECT_ADD_SETCODE,
  EFFECT_ADD_TYPE,
  EFFECT_CHANGE_TYPE,
  EFFECT_REMOVE_TYPE,
  EFFECT_ADD_ATTRIBUTE,
  EFFECT_CHANGE_ATTRIBUTE,
  EFFECT_REMOVE_ATTRIBUTE,
  EFFECT_CHANGE_RACE,
  EFFECT_REMOVE_RACE,

  // Card protection
  EFFECT_INDESTRUCTABLE_BATTLE,
  EFFECT_INDESTRUCTABLE_EFFECT,
  EFFECT_INDESTRUCTABLE_COUNT,
  EFFECT_IMMUNE_EFFECT,
  EFFECT_CANNOT_BE_EFFECT_TARGET,
  EFFECT_CANNOT_BE_BATTLE_TARGET,
  EFFECT_IGNORE_BATTLE_TARGET,
  EFFECT_CANNOT_CHANGE_CONTROL,
  EFFECT_CANNOT_CHANGE_POSITION,
  EFFECT_CANNOT_CHANGE_POS_E,
  EFFECT_UNRELEASABLE_SUM,
  EFFECT_UNRELEASABLE_NONSUM,
  EFFECT_UNRELEASABLE_EFFECT,
  EFFECT_CANNOT_DISABLE,
  EFFECT_CANNOT_DISABLE_SUMMON,
  EFFECT_CANNOT_DISABLE_SPSUMMON,
  EFFECT_DESTROY_SUBSTITUTE,
  EFFECT_NECRO_VALLEY_IM,
  EFFECT_LIGHT_OF_INTERVENTION,

  // Negation and activation locks
  EFFECT_DISABLE,
  EFFECT_DISABLE_EFFECT,  // with EFFECT_DISABLE, negates a card
  EFFECT_DISABLE_TRAPMONSTER,
  EFFECT_DISABLE_FIELD,  // zones; the opponent's are shifted left by 16
  EFFECT_CANNOT_TRIGGER,
  EFFECT_CANNOT_ACTIVATE,
  EFFECT_CANNOT_INACTIVATE,
  EFFECT_CANNOT_DISEFFECT,
  EFFECT_ACTIVATE_COST,
  EFFECT_NECRO_VALLEY,
  EFFECT_FORBIDDEN,

  // Activation permissions
  EFFECT_TRAP_ACT_IN_HAND,
  EFFECT_TRAP_ACT_IN_SET_TURN,
  EFFECT_BECOME_QUICK,

  // Battle
  EFFECT_ATTACK_ALL,
  EFFECT_EXTRA_ATTACK,
  EFFECT_EXTRA_ATTACK_MONSTER,
  EFFECT_DIRECT_ATTACK,
  EFFECT_DEFENSE_ATTACK,
  EFFECT_CANNOT_ATTACK,
  EFFECT_CANNOT_ATTACK_ANNOUNCE,
  EFFECT_CANNOT_DIRECT_ATTACK,
  EFFECT_CANNOT_SELECT_BATTLE_TARGET,
  EFFECT_MUST_ATTACK,
  EFFECT_MUST_ATTACK_MONSTER,
  EFFECT_ONLY_ATTACK_MONSTER,
  EFFECT_ONLY_BE_ATTACKED,
  EFFECT_ATTACK_COST,
  EFFECT_PIERCE,
  EFFECT_BP_TWICE,
  EFFECT_CANNOT_BP,
  EFFECT_AVOID_BATTLE_DAMAGE,
  EFFECT_NO_BATTLE_DAMAGE,
  EFFECT_BOTH_BATTLE_DAMAGE,
  EFFECT_REFLECT_BATTLE_DAMAGE,
  EFFECT_CHANGE_BATTLE_DAMAGE,
  EFFECT_BATTLE_DESTROY_REDIRECT,

  // Damage and life points
  EFFECT_CHANGE_DAMAGE,
  EFFECT_NO_EFFECT_DAMAGE,
  EFFECT_REFLECT_DAMAGE,
  EFFECT_REVERSE_DAMAGE,
  EFFECT_REVERSE_RECOVER,
  EFFECT_LPCOST_CHANGE,
  EFFECT_LPCOST_REPLACE,

  // Summoning, setting and monster states
  EFFECT_SUMMON_PROC,
  EFFECT_SET_PROC,
  EFFECT_LIMIT_SUMMON_PROC,
  EFFECT_LIMIT_SET_PROC,
  EFFECT_SPSUMMON_PROC,
  EFFECT_SPSUMMON_PROC_GROUP,  // summons the cards that its operation returns, all at once
  EFFECT_SPSUMMON_CONDITION,
  EFFECT_SPSUMMON_COST,
  EFFECT_SUMMON_COST,
  EFFECT_REVIVE_LIMIT,
  EFFECT_UNSUMMONABLE_CARD,
  EFFECT_CANNOT_SUMMON,
  EFFECT_CANNOT_FLIP_SUMMON,
  EFFECT_CANNOT_SPECIAL_SUMMON,
  EFFECT_CANNOT_MSET,
  EFFECT_CANNOT_SSET,
  EFFECT_EXTRA_SUMMON_COUNT,
  EFFECT_EXTRA_SET_COUNT,
  EFFECT_SET_SUMMON_COUNT_LIMIT,
  EFFECT_LEFT_SPSUMMON_COUNT,
  EFFECT_FORCE_SPSUMMON_POSITION,
  EFFECT_FORCE_MZONE,
  EFFECT_MONSTER_SSET,
  EFFECT_SPIRIT_MAYNOT_RETURN,
  EFFECT_UNION_STATUS,
  EFFECT_GEMINI_STATUS,

  // Tributes
  EFFECT_DECREASE_TRIBUTE,
  EFFECT_DOUBLE_TRIBUTE,
  EFFECT_TRIPLE_TRIBUTE,
  EFFECT_ADD_EXTRA_TRIBUTE,
  EFFECT_TRIBUTE_LIMIT,
  EFFECT_EXTRA_RELEASE_NONSUM,
  EFFECT_CANNOT_RELEASE,

  // Materials
  EFFECT_NONTUNER,  // a Tuner that may count as a non-Tuner
  EFFECT_MATERIAL_CHECK,
  EFFECT_MUST_BE_MATERIAL,
  EFFECT_CANNOT_BE_MATERIAL,
  EFFECT_CANNOT_BE_FUSION_MATERIAL,
  EFFECT_CANNOT_BE_SYNCHRO_MATERIAL,
  EFFECT_CANNOT_BE_XYZ_MATERIAL,
  EFFECT_CANNOT_BE_LINK_MATERIAL,
  EFFECT_EXTRA_MATERIAL,
  EFFECT_EXTRA_FUSION_MATERIAL,
  EFFECT_EXTRA_RITUAL_MATERIAL,
  EFFECT_FUSION_SUBSTITUTE,
  EFFECT_SYNCHRO_MATERIAL,
  EFFECT_SYNCHRO_MATERIAL_CUSTOM,
  EFFECT_SYNCHRO_MAT_FROM_HAND,
  EFFECT_SYNCHRO_MAT_RESTRICTION,
  EFFECT_SYNCHRO_CHECK,  // only in the sum with EFFECT_HAND_SYNCHRO
  EFFECT_HAND_SYNCHRO,
  EFFECT_EQUIP_SPELL_XYZ_MAT,
  EFFECT_OVERLAY_REMOVE_REPLACE,

  // Moves, control, position, replacements and self-removal
  EFFECT_LEAVE_FIELD_REDIRECT,
  EFFECT_TO_GRAVE_REDIRECT,
  EFFECT_TO_GRAVE_REDIRECT_CB,
  EFFECT_TO_DECK_REDIRECT,
  EFFECT_DESTROY_REPLACE,
  EFFECT_SEND_REPLACE,
  EFFECT_COST_REPLACE,
  EFFECT_DISCARD_COST_CHANGE,
  EFFECT_SELF_DESTROY,
  EFFECT_SELF_TOGRAVE,
  EFFECT_REMAIN_FIELD,
  EFFECT_EQUIP_LIMIT,
  EFFECT_SET_CONTROL,
  EFFECT_SET_POSITION,
  EFFECT_CANNOT_REMOVE,
  EFFECT_CANNOT_TO_HAND,
  EFFECT_CANNOT_TO_GRAVE,
  EFFECT_CANNOT_TURN_SET,
  EFFECT_CANNOT_DISCARD_DECK,

  // Player rules
  EFFECT_CANNOT_DRAW,
  EFFECT_DRAW_COUNT,
  EFFECT_HAND_LIMIT,
  EFFECT_SKIP_DP,
  EFFECT_SKIP_SP,
  EFFECT_SKIP_M1,
  EFFECT_SKIP_BP,
  EFFECT_SKIP_M2,
  EFFECT_SKIP_TURN,
  EFFECT_MAX_MZONE,
  EFFECT_MAX_SZONE,
  EFFECT_REVERSE_DECK,
  EFFECT_CHANGE_ENVIRONMENT,
  EFFECT_PUBLIC,
  EFFECT_PATRICIAN_OF_DARKNESS,

  // A base for sums, above every passcode (own). + a counter kind: may hold such counters.
  EFFECT_COUNTER_PERMIT = 0x40000000,

  // A player's skill (own)
  SKILL_DARK_UNITY = 0x40300000,

  // The rule of one card, under that card's passcode
  EFFECT_ARS_MAGNA_CITRINITAS = 37279096,
  EFFECT_CAN_BE_TUNER = 30765615,
  EFFECT_CLEAR_WALL = 6089145,
  EFFECT_CLEAR_WORLD_IMMUNE = 97811903,
  EFFECT_CYBERDARK_WORLD = 64753988,
  EFFECT_FORMUD_SKIPPER = 50366775,
  EFFECT_GOLDEN_ALLURE_QUEEN = 95937545,
  EFFECT_ICEBARRIER_REPLACE = 18319762,
  EFFECT_MULTIPLE_TUNERS = 21142671,
  EFFECT_SUPREME_CASTLE = 72043279,
  EFFECT_SYNSUB_NORDIC = 61777313,

  // Tags by which cards recognise the effects of others
  EFFECT_MARKER_DETACH_XMAT = 511002571,
  EFFECT_MARKER_CARDIAN = 511001692,
  EFFECT_MARKER_THUNDRA = 12081875,
  EFFECT_MARKER_ALLURE_LVUP = 511310036,
  EFFECT_MARKER_TELLAR = 58858807,
  EFFECT_MARKER_DRAGON_RULER = 4965193,

  // Older names of the tags; add none
  REGISTER_FLAG_DETACH_XMAT = EFFECT_MARKER_DETACH_XMAT,
  REGISTER_FLAG_CARDIAN = EFFECT_MARKER_CARDIAN,
  REGISTER_FLAG_THUNDRA = EFFECT_MARKER_THUNDRA,
  REGISTER_FLAG_ALLURE_LVUP = EFFECT_MARKER_ALLURE_LVUP,
  REGISTER_FLAG_TELLAR = EFFECT_MARKER_TELLAR,
  REGISTER_FLAG_DRAGON_RULER = EFFECT_MARKER_DRAGON_RULER,
};
enum CounterKind : std::int32_t;
constexpr EffectCode operator+(EffectCode base, CounterKind kind) {
  return EffectCode(+base + +kind);
}
constexpr EffectCode operator+(EffectCode a, EffectCode b) { return EffectCode(+a + +b); }
constexpr EffectCode operator+(Passcode id, EffectCode code) { return EffectCode(id + +code); }

// Values of EFFECT_CHANGE_BATTLE_DAMAGE and EFFECT_PIERCE that no amount of damage reaches (own).
constexpr int HALF_DAMAGE = INT32_MAX - 1;
constexpr int DOUBLE_DAMAGE = INT32_MAX - 2;

// What can be asked about a chain link (own). TRIGGERING_ gives the card as it was on activation.
enum ChainInfo : std::int32_t {
  CHAININFO_CHAIN_ID = 1,
  CHAININFO_TARGET_CARDS,
  CHAININFO_TARGET_PLAYER,
  CHAININFO_TARGET_PARAM,
  CHAININFO_DISABLE_REASON,
  CHAININFO_DISABLE_PLAYER,
  CHAININFO_TRIGGERING_EFFECT,
  CHAININFO_TRIGGERING_PLAYER,
  CHAININFO_TRIGGERING_CONTROLER,
  CHAININFO_TRIGGERING_LOCATION,
  CHAININFO_TRIGGERING_LOCATION_SYMBOLIC,
  CHAININFO_TRIGGERING_SEQUENCE,
  CHAININFO_TRIGGERING_SEQUENCE_SYMBOLIC,
  CHAININFO_TRIGGERING_POSITION,
  CHAININFO_TRIGGERING_TYPE,
  CHAININFO_TRIGGERING_CODE,
  CHAININFO_TRIGGERING_CODE2,
  CHAININFO_TRIGGERING_SETCODES,
  CHAININFO_TRIGGERING_LEVEL,
  CHAININFO_TRIGGERING_RANK,
  CHAININFO_TRIGGERING_LSCALE,
  CHAININFO_TRIGGERING_LINK,
  CHAININFO_TRIGGERING_ATTRIBUTE,
  CHAININFO_TRIGGERING_RACE,
  CHAININFO_TRIGGERING_ATTACK,
  CHAININFO_TRIGGERING_DEFENSE,
  CHAININFO_TRIGGERING_STATUS,
  CHAININFO_TRIGGERING_SUMMON_LOCATION,
  CHAININFO_TRIGGERING_SUMMON_TYPE,
  CHAININFO_TRIGGERING_SUMMON_PROC_COMPLETE,
};

// ---- Summons ----

// A kind of summon holds all the bits of the wider kind it belongs to (own). The low 16 bits are
// left for the offset by which an effect marks its own summons: `SUMMON_TYPE_SPECIAL + 1`.
enum SummonType : std::uint64_t {
  SUMMON_TYPE_NONE = 0,
  SUMMON_TYPE_NORMAL = 1u << 16,
  SUMMON_TYPE_TRIBUTE = SUMMON_TYPE_NORMAL | 1u << 17,
  SUMMON_TYPE_SPECIAL = 1u << 18,
  SUMMON_TYPE_FUSION = SUMMON_TYPE_SPECIAL | 1u << 19,
  SUMMON_TYPE_RITUAL = SUMMON_TYPE_SPECIAL | 1u << 20,
  SUMMON_TYPE_SYNCHRO = SUMMON_TYPE_SPECIAL | 1u << 21,
  SUMMON_TYPE_XYZ = SUMMON_TYPE_SPECIAL | 1u << 22,
  SUMMON_TYPE_PENDULUM = SUMMON_TYPE_SPECIAL | 1u << 23,
  SUMMON_TYPE_LINK = SUMMON_TYPE_SPECIAL | 1u << 24,

  SUMMON_WITH_MONSTER_REBORN = 0x800,  // an offset

  // The kind of summon for which a card is asked about as material (fixed)
  MATERIAL_FUSION = 0x1ull << 32,
  MATERIAL_SYNCHRO = 0x2ull << 32,
  MATERIAL_XYZ = 0x4ull << 32,
  MATERIAL_LINK = 0x8ull << 32,
};
DUELWRIGHT_BIT_SET(SummonType)
constexpr SummonType operator+(SummonType type, int offset) { return SummonType(+type + offset); }
constexpr SummonType operator+(SummonType type, SummonType offset) {
  return SummonType(+type + +offset);
}

// Options of a Fusion Summon or of its material check.
enum FusionFlag : std::uint32_t {
  FUSPROC_NONE = 0,
  FUSPROC_NOTFUSION = 0x100,
  FUSPROC_CONTACTFUS = 0x200,
  FUSPROC_LISTEDMATS = 0x400,
  FUSPROC_NOLIMIT = 0x800,
  FUSPROC_CANCELABLE = 0x1000,
};
DUELWRIGHT_BIT_SET(FusionFlag)

// Whether the tributes' Levels must total the Ritual monster's exactly, or at least.
enum RitualRule : std::int32_t {
  RITPROC_EQUAL = 0x1,
  RITPROC_GREATER = 0x2,
};

// ---- Prompts and declarations ----

// Own.
enum HintKind : std::int32_t {
  HINT_SELECTMSG = 1,  // the prompt of the next selection
  HINT_OPSELECTED,     // tells a player which option was chosen
  HINT_CARD,           // shows a card as the source
  HINT_ZONE,
  HINT_NUMBER,
};

// The kind of mark shown on a card after a declaration (own).
enum CardHint : std::int32_t {
  CHINT_CARD = 1,
  CHINT_ATTRIBUTE,
  CHINT_RACE,
  CHINT_NUMBER,
};

// A text of the client's. A card's own texts are `passcode << 8 | n`, above all of these.
enum StringId : std::int64_t {
  STRING_NONE = 0,

  // The options for declaring a kind of card
  DECLTYPE_MONSTER = 70,
  DECLTYPE_SPELL = 71,
  DECLTYPE_TRAP = 72,

  // Options (own)
  STRING_PENDULUM_SUMMON = 199,

  // Prompts (own)
  HINTMSG_APPLYTO = 200,
  HINTMSG_ATKDEF,
  HINTMSG_ATOHAND,
  HINTMSG_ATTACH,
  HINTMSG_ATTACK,
  HINTMSG_ATTRIBUTE,
  HINTMSG_CARDTYPE,
  HINTMSG_CODE,
  HINTMSG_CONFIRM,
  HINTMSG_CONTROL,
  HINTMSG_COUNTER,
  HINTMSG_DEFENSE,
  HINTMSG_DESREPLACE,
  HINTMSG_DESTROY,
  HINTMSG_DISCARD,
  HINTMSG_EFFECT,
  HINTMSG_EQUIP,
  HINTMSG_FACEDOWN,
  HINTMSG_FACEDOWNDEFENSE,
  HINTMSG_FACEUP,
  HINTMSG_FACEUPATTACK,
  HINTMSG_FMATERIAL,
  HINTMSG_LMATERIAL,
  HINTMSG_LVRANK,
  HINTMSG_NEGATE,
  HINTMSG_NUMBER,
  HINTMSG_OPPO,
  HINTMSG_OPTION,
  HINTMSG_POSCHANGE,
  HINTMSG_RACE,
  HINTMSG_RELEASE,
  HINTMSG_REMOVE,
  HINTMSG_REMOVEXYZ,
  HINTMSG_RTOHAND,
  HINTMSG_SELECT,
  HINTMSG_SELF,
  HINTMSG_SET,
  HINTMSG_SMATERIAL,
  HINTMSG_SPSUMMON,
  HINTMSG_SUMMON,
  HINTMSG_TARGET,
  HINTMSG_TODECK,
  HINTMSG_TOFIELD,
  HINTMSG_TOGRAVE,
  HINTMSG_TOZONE,
  HINTMSG_TRIBUTE,
  HINTMSG_XMATERIAL,
};

// The parameter of CATEGORY_ANNOUNCE: any card name, or one that passes the card's announce_filter.
constexpr int ANNOUNCE_CARD = 0x7;
constexpr int ANNOUNCE_CARD_FILTER = 0x8;

// The operators of a postfix filter on card names (own). They lie above every operand: a type mask,
// a set code or a passcode.
enum Opcode : std::int64_t {
  OPCODE_ISTYPE = 1ll << 40,
  OPCODE_ISSETCARD,
  OPCODE_ISCODE,
  OPCODE_NOT,
  OPCODE_AND,
};

constexpr int COIN_TAILS = 0;
constexpr int COIN_HEADS = 1;

// ---- The duel ----

// Rule switches (own), and the presets made of them.
enum DuelFlag : std::uint64_t {
  DUEL_NONE = 0,
  DUEL_3_COLUMNS_FIELD = 1u << 0,
  DUEL_NO_MAIN_PHASE_2 = 1u << 1,
  DUEL_TRIGGER_ONLY_IN_LOCATION = 1u << 2,
  DUEL_NO_STANDBY_PHASE = 1u << 3,
  DUEL_1ST_TURN_DRAW = 1u << 4,
  DUEL_INVERTED_QUICK_PRIORITY = 1u << 5,
  DUEL_DRAW_UNTIL_5 = 1u << 6,
  DUEL_NO_HAND_LIMIT = 1u << 7,
  DUEL_UNLIMITED_SUMMONS = 1u << 8,
  DUEL_EXTRA_DECK_RITUAL = 1u << 9,
  DUEL_ZARN_OBSOLETE_IGNITION = 1u << 10,
  DUEL_1_FIELD = 1u << 11,
  DUEL_SPSUMMON_ONCE_OLD_NEGATE = 1u << 12,
  DUEL_RETURN_TO_DECK_TRIGGERS = 1u << 13,
  DUEL_CANNOT_SUMMON_OATH_OLD = 1u << 14,
  DUEL_VOSK_FAST_EFFECT_IGNITION = 1u << 15,
  DUEL_USE_TRAPS_IN_NEW_CHAIN = 1u << 16,
  DUEL_6_STEP_BATLLE_STEP = 1u << 17,
  DUEL_TRIGGER_WHEN_PRIVATE_KNOWLEDGE = 1u << 18,
  DUEL_EQUIP_NOT_SENT_IF_MISSING_TARGET = 1u << 19,
  DUEL_0_ATK_DESTROYED = 1u << 20,
  DUEL_STORE_ATTACK_REPLAYS = 1u << 21,
  DUEL_SINGLE_CHAIN_IN_DAMAGE_SUBSTEP = 1u << 22,
  DUEL_CAN_REPOS_IF_NON_SUMPLAYER = 1u << 23,
  DUEL_VOSK_SEGOC_NONPUBLIC = 1u << 24,
  DUEL_VOSK_SEGOC_FIRSTTRIGGER = 1u << 25,
  DUEL_PZONE = 1u << 26,
  DUEL_SEPARATE_PZONE = 1u << 27,
  DUEL_EMZONE = 1u << 28,
  DUEL_FSX_MMZONE = 1u << 29,
  DUEL_TRAP_MONSTERS_NOT_USE_ZONE = 1u << 30,

  DUEL_MODE_SPEED = DUEL_3_COLUMNS_FIELD | DUEL_NO_MAIN_PHASE_2 | DUEL_TRIGGER_ONLY_IN_LOCATION,
  DUEL_MODE_RUSH = DUEL_3_COLUMNS_FIELD | DUEL_NO_MAIN_PHASE_2 | DUEL_NO_STANDBY_PHASE |
                   DUEL_1ST_TURN_DRAW | DUEL_INVERTED_QUICK_PRIORITY | DUEL_DRAW_UNTIL_5 |
                   DUEL_NO_HAND_LIMIT | DUEL_UNLIMITED_SUMMONS | DUEL_TRIGGER_ONLY_IN_LOCATION |
                   DUEL_EXTRA_DECK_RITUAL,
  DUEL_MODE_MR1 = DUEL_ZARN_OBSOLETE_IGNITION | DUEL_1ST_TURN_DRAW | DUEL_1_FIELD |
                  DUEL_SPSUMMON_ONCE_OLD_NEGATE | DUEL_RETURN_TO_DECK_TRIGGERS |
                  DUEL_CANNOT_SUMMON_OATH_OLD,
  DUEL_MODE_GOAT = DUEL_MODE_MR1 | DUEL_VOSK_FAST_EFFECT_IGNITION | DUEL_USE_TRAPS_IN_NEW_CHAIN |
                   DUEL_6_STEP_BATLLE_STEP | DUEL_TRIGGER_WHEN_PRIVATE_KNOWLEDGE |
                   DUEL_EQUIP_NOT_SENT_IF_MISSING_TARGET | DUEL_0_ATK_DESTROYED |
                   DUEL_STORE_ATTACK_REPLAYS | DUEL_SINGLE_CHAIN_IN_DAMAGE_SUBSTEP |
                   DUEL_CAN_REPOS_IF_NON_SUMPLAYER | DUEL_VOSK_SEGOC_NONPUBLIC |
                   DUEL_VOSK_SEGOC_FIRSTTRIGGER,
  DUEL_MODE_MR2 = DUEL_1ST_TURN_DRAW | DUEL_1_FIELD | DUEL_SPSUMMON_ONCE_OLD_NEGATE |
                  DUEL_RETURN_TO_DECK_TRIGGERS | DUEL_CANNOT_SUMMON_OATH_OLD,
  DUEL_MODE_MR3 = DUEL_PZONE | DUEL_SEPARATE_PZONE | DUEL_SPSUMMON_ONCE_OLD_NEGATE |
                  DUEL_RETURN_TO_DECK_TRIGGERS | DUEL_CANNOT_SUMMON_OATH_OLD,
  DUEL_MODE_MR4 = DUEL_PZONE | DUEL_EMZONE | DUEL_SPSUMMON_ONCE_OLD_NEGATE |
                  DUEL_RETURN_TO_DECK_TRIGGERS | DUEL_CANNOT_SUMMON_OATH_OLD,
  DUEL_MODE_MR5 = DUEL_PZONE | DUEL_EMZONE | DUEL_FSX_MMZONE | DUEL_TRAP_MONSTERS_NOT_USE_ZONE |
                  DUEL_TRIGGER_ONLY_IN_LOCATION,
  DUEL_OBSOLETE_RULING = DUEL_MODE_MR1,
};
DUELWRIGHT_BIT_SET(DuelFlag)

// Optional engine behaviour that a card turns on (own).
enum GlobalFlag : std::uint32_t {
  GLOBALFLAG_NONE = 0,
  GLOBALFLAG_DETACH_EVENT = 1u << 0,
  GLOBALFLAG_SELF_TOGRAVE = 1u << 1,
  GLOBALFLAG_DECK_REVERSE_CHECK = 1u << 2,
};
DUELWRIGHT_BIT_SET(GlobalFlag)

// Why a card ended the duel. 0x20 and 0x51 are reserved.
enum WinReason : std::int32_t {
  WIN_REASON_EXODIA = 0x10,
  WIN_REASON_FINAL_COUNTDOWN = 0x11,
  WIN_REASON_VENNOMINAGA = 0x12,
  WIN_REASON_CREATORGOD = 0x13,
  WIN_REASON_EXODIUS = 0x14,
  WIN_REASON_DESTINY_BOARD = 0x15,
  WIN_REASON_LAST_TURN = 0x16,
  WIN_REASON_PUPPET_LEO = 0x17,
  WIN_REASON_DISASTER_LEO = 0x18,
  WIN_REASON_JACKPOT7 = 0x19,
  WIN_REASON_RELAY_SOUL = 0x1a,
  WIN_REASON_GHOSTRICK_MISCHIEF = 0x1b,
  WIN_REASON_PHANTASM_SPIRAL = 0x1c,
  WIN_REASON_FA_WINNERS = 0x1d,
  WIN_REASON_FLYING_ELEPHANT = 0x1e,
  WIN_REASON_EXODIA_DEFENDER = 0x1f,
  WIN_REASON_TRUE_EXODIA = 0x21,
  WIN_REASON_FINAL_DRAW = 0x22,
  WIN_REASON_CREATOR_MIRACLE = 0x30,
  WIN_REASON_NUMBER_iC1000 = 0x52,
  WIN_REASON_ZERO_GATE = 0x53,
  WIN_REASON_DEUCE = 0x54,
  WIN_REASON_DECK_MASTER = 0x56,
  WIN_REASON_DRAW_OF_FATE = 0x57,
  WIN_REASON_MUSICAL_SUMO = 0x58,
  WIN_REASON_SUMMER_SCHOOLWORK = 0x59,
};

#undef DUELWRIGHT_BIT_SET

// clang-format off
#include "card_counter_constants.h"
#include "archetype_setcode_constants.h"
// clang-format on
