// What the checks of the scripts lay around a card: the bundled cards that it names and its
// family's, and plain cards of its archetypes, names and Level, each check in piles and zones of
// its own.
#pragma once

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "battle/battle.h"
#include "card_database.h"
#include "data_dir.h"
#include "events/events.h"
#include "game.h"
#include "zones/piles.h"

namespace script_board {

// The plain cards' passcodes count up from this one, which no card of the data has.
constexpr Passcode kFirstPlainCode = 990000001;
constexpr int kMostExtraDeckMonsters = 8;

// The kinds of Extra Deck monster, which plain cards take in turn.
constexpr CardType kExtraKinds[] = {TYPE_FUSION, TYPE_SYNCHRO, TYPE_XYZ, TYPE_LINK};

inline engine::CardDatabase BundledDatabase() {
  return engine::CardDatabase::Load(std::filesystem::path(BundledDataDir()) / "cards");
}

// What the plain cards around a card share with it: its archetypes and those that it lists, its
// name and those that it gives, and its Level (4 for one without a Level, or an Xyz or Link
// Monster).
struct Likeness {
  std::vector<Archetype> archetypes;
  std::vector<Passcode> names;
  int level;

  static Likeness Of(Card card) {
    Likeness likeness = {.archetypes = card->printed.setcodes, .names = {card.GetCode()}};
    for (Archetype listed : card->module->listed_series) likeness.archetypes.push_back(listed);
    for (Passcode listed : card->module->listed_names) {
      if (listed != 0) likeness.names.push_back(listed);
    }
    likeness.level = card->printed.level > 0 && !(card->printed.type & (TYPE_XYZ | TYPE_LINK))
                         ? card->printed.level
                         : 4;
    return likeness;
  }
};

// A plain monster's type before its kind: an Effect Monster, every fourth a Tuner.
inline CardType PlainMonsterType(Passcode code) {
  const int n = code - kFirstPlainCode;
  CardType type = TYPE_MONSTER | TYPE_EFFECT;
  if (n % 4 == 0) type |= TYPE_TUNER;
  return type;
}

// A plain card of the type given, of the likeness's archetypes, and of every race and Attribute
// where it is `wild`, or of one that its passcode picks. `level` is that of a monster that is no
// Link Monster.
inline PrintedData PlainCard(Passcode code, CardType type, Passcode alias, const Likeness& likeness,
                             bool wild, int level) {
  const int n = code - kFirstPlainCode;
  const bool monster = type & TYPE_MONSTER;
  return {.code = code,
          .alias = alias,
          .type = type,
          .setcodes = likeness.archetypes,
          .attribute = !monster ? ATTRIBUTE_NONE
                       : wild   ? ATTRIBUTE_ALL
                                : Attribute(1u << n % 6),
          .race = !monster ? RACE_NONE
                  : wild   ? RACE_ALL
                           : Race(1u << n % 25),
          .level = !monster           ? 0
                   : type & TYPE_LINK ? 2
                                      : level,
          .attack = 100 * (n % 41),
          .defense = type & TYPE_LINK ? 0 : 50 * (n % 50 + 3),
          .markers = type & TYPE_LINK ? LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM_RIGHT
                                      : LINK_MARKER_NONE};
}

// The `i`th card laid in a location: its zone on the field, or the top of a pile.
inline int PlaceIn(Location location, int i) {
  return location & LOCATION_ONFIELD ? i : engine::kOnTop;
}

// The Main Deck cards that the card names, each `named_rounds` times, and then its family's, each
// `family_rounds` times, `most` of them at most.
inline std::vector<Passcode> KinOf(const engine::Game& duel, Card card, int named_rounds,
                                   int family_rounds, std::size_t most) {
  const auto fits = [&duel](Passcode code) {
    const PrintedData* row = code == 0 ? nullptr : duel.database.Find(code);
    return row && !(row->type & (TYPE_EXTRA | TYPE_TOKEN));
  };
  std::vector<Passcode> named;
  std::ranges::copy_if(card->module->listed_names, std::back_inserter(named), fits);
  std::vector<Passcode> family;
  const std::string_view own = duel.database.FamilyOf(card.GetOriginalCode());
  for (const PrintedData& row : duel.database.All()) {
    if (duel.database.FamilyOf(row.code) == own && fits(row.code)) family.push_back(row.code);
  }
  // Each round lays every card once, so that a few cards hold all of them.
  std::vector<Passcode> kin;
  for (int round = 0; round < named_rounds; ++round) {
    kin.insert(kin.end(), named.begin(), named.end());
  }
  for (int round = 0; round < family_rounds; ++round) {
    kin.insert(kin.end(), family.begin(), family.end());
  }
  if (kin.size() > most) kin.resize(most);
  return kin;
}

// The Extra Deck monsters of the card's family and those that it names, in its player's Extra
// Deck, whose procedures a summon that the card makes or helps asks for their materials.
inline void LayExtraDeck(engine::Game& duel, Card card) {
  const std::string_view family = duel.database.FamilyOf(card.GetOriginalCode());
  std::vector<Passcode> codes = card->module->listed_names;
  for (const PrintedData& row : duel.database.All()) {
    if (duel.database.FamilyOf(row.code) == family) codes.push_back(row.code);
  }
  int laid = 0;
  for (Passcode code : codes) {
    const PrintedData* row = code == 0 ? nullptr : duel.database.Find(code);
    if (!row || !(row->type & TYPE_EXTRA) || code == card.GetOriginalCode()) continue;
    if (++laid > kMostExtraDeckMonsters) break;
    duel.LayOut(duel.NewCard(PLAYER_0, code),
                {PLAYER_0, LOCATION_EXTRA, engine::kOnTop, POS_FACEDOWN_DEFENSE});
  }
}

// The battle of `attacker` and `target` (none for a direct attack) as it stands once the attack
// is declared, or, with `in_damage_step`, once its Damage Step has begun: each fighter then holds
// its position and the monster it battles, and the attacker counts its attack.
inline engine::Battle& LayDeclaredBattle(Card attacker, Card target, bool in_damage_step) {
  engine::Battle& battle = engine::CurrentBattle();
  battle = {};
  battle.attacker = engine::Fighter::Of(attacker);
  battle.target = engine::Fighter::Of(target);
  battle.declared = true;
  engine::game().turn.phase = in_damage_step ? PHASE_DAMAGE : PHASE_BATTLE_STEP;
  if (!in_damage_step) return battle;
  battle.in_damage_step = true;
  std::vector<Card> fighters = {attacker};
  if (target) fighters.push_back(target);
  for (Card fighter : fighters) {
    engine::NoteWriteTo(fighter);
    fighter->battle_position = fighter->place.position;
    if (!target) continue;
    fighter->status |= STATUS_OPPO_BATTLE;
    fighter->battles.opponents = {(fighter == attacker ? target : attacker)->real_field_id};
  }
  engine::NoteWriteTo(attacker);
  ++attacker->battles.attacked;
  attacker->battles.attacked_directly = !target;
  return battle;
}

// A battle in its Damage Step, fought and calculated: the attacker attacked the target, in Defense
// Position, and the loser was destroyed.
inline void LayFoughtBattle(Card attacker, Card target, Card loser) {
  engine::game().turn.phase = PHASE_DAMAGE;
  engine::Battle& battle = engine::CurrentBattle();
  battle = {};
  battle.attacker = engine::Fighter::Of(attacker);
  battle.target = engine::Fighter::Of(target);
  battle.declared = true;
  battle.in_damage_step = true;
  battle.calculated = true;
  battle.calculation_over = true;
  battle.destroyed = {engine::Fighter::Of(loser)};
  for (Card fighter : {attacker, target}) {
    engine::NoteWriteTo(fighter);
    fighter->battle_position = fighter == attacker ? POS_FACEUP_ATTACK : POS_FACEUP_DEFENSE;
  }
}

// The event of code `code` that a call answers.
inline Duel::Event EventOf(const Call& call, EventCode code) {
  return {.code = code,
          .eg = call.eg.Clone(),
          .ep = call.ep,
          .ev = call.ev,
          .re = call.re,
          .r = call.r,
          .rp = call.rp,
          .id = call.event_id};
}

// A check's call of an answer to an event of cards, which no duel raised, as the event happens:
// the continuous effects of the whole field that watch the answer's event (those that keep the
// event's cards for an answer among them) hear it, and the call takes the event's id, as the
// engine's own calls do. A call of any other effect is left as it is. A check that tries board
// after board for one event hears each `in_place` of the last: the call then names no event, so
// that what was kept of the last board is replaced, not piled up. The event of a whole pool of
// cards that were given no past is not heard: other cards' watchers would read of its cards a past
// that no such event leaves.
inline Call Heard(Call call, bool in_place = false) {
  constexpr EffectType kAnswers = EFFECT_TYPE_TRIGGER_O | EFFECT_TYPE_TRIGGER_F |
                                  EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F | EFFECT_TYPE_ACTIVATE;
  if (!call.e || !(call.e->type & kAnswers)) return call;
  const auto code = static_cast<EventCode>(call.e->code.value);
  // A phase is no event of cards, whatever cards a check hands its answer.
  if (code == EVENT_NONE || code == EVENT_FREE_CHAIN ||
      (code >= EVENT_PHASE && code < EVENT_CUSTOM)) {
    return call;
  }
  call.event_id = in_place ? 0 : ++engine::game().events.last_id;
  const Duel::Event event = EventOf(call, code);
  if (!engine::game().index[code].empty()) engine::RunContinuousEffectsOf({event, Card()});
  return call;
}

// Every way of a summon, and every reason of a move, that a past gives.
constexpr SummonType kEverySummon = SUMMON_TYPE_TRIBUTE | SUMMON_TYPE_FUSION | SUMMON_TYPE_RITUAL |
                                    SUMMON_TYPE_SYNCHRO | SUMMON_TYPE_XYZ | SUMMON_TYPE_PENDULUM |
                                    SUMMON_TYPE_LINK;
constexpr Reason kEveryReason = REASON_EFFECT | REASON_BATTLE | REASON_DESTROY | REASON_RELEASE |
                                REASON_DISCARD | REASON_SUMMON | REASON_MATERIAL | REASON_FUSION |
                                REASON_RITUAL | REASON_SYNCHRO | REASON_XYZ | REASON_LINK |
                                REASON_EXCAVATE;

// A past that the card's event may have given it: summoned in every way, from every place and by
// `by`, with the other `materials`; moved by every reason by `by`'s `effect` of `monster`; and
// before that in the hand or Extra Deck for a card on the field, face-up in the Monster Zone for
// one that is not.
inline void GiveAPast(Card card, Player by, Effect effect, Card monster, const Group& materials) {
  engine::NoteWriteTo(card);
  const bool on_field = card->place.location & LOCATION_ONFIELD;
  card->summon_type = kEverySummon;
  card->summon_location = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE | LOCATION_REMOVED |
                          LOCATION_EXTRA | LOCATION_SZONE | LOCATION_STZONE;
  card->summon_player = by;
  card->materials = (materials - card).cards();
  card->cause = {kEveryReason, by, effect, monster};
  card->previous =
      on_field ? engine::Place{card->place.controler,
                               card->printed.type & TYPE_EXTRA ? LOCATION_EXTRA : LOCATION_HAND, 0,
                               POS_FACEDOWN_DEFENSE}
               : engine::Place{card->place.controler, LOCATION_MZONE, 0, POS_FACEUP_ATTACK};
  // What it was on the field, for one that has left it: as it is now, face-up in the Monster Zone.
  if (!on_field) {
    card->previous_on_field = CardSnapshot::Of(card);
    card->previous_on_field.location = card->previous_on_field.location_symbolic = LOCATION_MZONE;
    card->previous_on_field.sequence = card->previous_on_field.sequence_symbolic = 0;
    card->previous_on_field.position = POS_FACEUP_ATTACK;
  }
}

}  // namespace script_board
