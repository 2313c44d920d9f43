// Turns the card of every activated effect face-down while its link waits, and flips it face-up
// once the link has resolved: what the resolution left on the card that a turn face-down ends must
// not then be in force, for its reset has already passed it by. Save a price, that holds for every
// change that the same resolution, with its card face-up, leaves on it and a turn face-down then
// ends, whatever reset the face-down resolution gave it, and for one whose reset ends it as its
// card leaves the field but leaves out the turn face-down that every standard reset holds. Nor may
// the resolution give, of what the same resolution gives with its card face-up, a benefit without
// its price: a ban, a redirect, a loss or a later destruction or return that it gives face-up is
// given face-down too, wherever the rest is. Each effect is used out of battle and in the Damage
// Step of a battle of its card, attacking and attacked.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "chain_links.h"
#include "game.h"
#include "link_on_chain.h"
#include "random_player.h"
#include "script_board.h"
#include "turn/turn.h"
#include "zones/piles.h"

namespace {

// What a fault is about, by the code of the effect or flag: a change that outlasts the turn, or a
// price that is left out.
struct Fault {
  enum Kind { kOutlasting, kUnpaid };
  Kind kind;
  std::int32_t change;
  std::string text;
};
using Faults = std::vector<Fault>;

// The cards whose text says in words what their own card gets once it has been turned face-down,
// or that a change that it gives needs its card face-up where the rest does not, with the faults
// that the words cover, by kind and code, and the words that say so.
struct Spared {
  Passcode code;
  Fault::Kind kind;
  std::vector<std::int32_t> changes;
  std::string_view reason;
};
const Spared kSpared[] = {
    {11961740,
     Fault::kUnpaid,
     {Code(EVENT_PHASE + PHASE_STANDBY).value},
     "the countdown effect ends with that second Standby Phase or when the card leaves or is "
     "turned face-down"},
    {13836592,
     Fault::kUnpaid,
     {Code(EFFECT_UPDATE_ATTACK).value},
     "then, when this card is face-up and still related to the effect, it loses 700 ATK"},
    {16110708,
     Fault::kOutlasting,
     {Code(EFFECT_DIRECT_ATTACK).value},
     "face-up or not, it may attack directly this turn"},
    {17412721,
     Fault::kUnpaid,
     {Code(EVENT_LEAVE_FIELD_P).value},
     "if this card is still related and face-up: this card takes the monster as a card "
     "target"},
    {20050865,
     Fault::kUnpaid,
     {Code(EFFECT_LEAVE_FIELD_REDIRECT).value},
     "if this card is no longer related or is face-down, stop, before the Synchro Summon "
     "and its banishment"},
    {20032555,
     Fault::kOutlasting,
     {Code(EFFECT_CHANGE_LEVEL).value},
     "registers the Level without testing whether this card is still face-up"},
    {24221808,
     Fault::kOutlasting,
     {24221808},
     "the flag survives the card leaving the field for the Graveyard or being turned face-down"},
    {25343017,
     Fault::kOutlasting,
     {25343017},
     "the flag lasts through leaving the field for the GY and through being turned face-down"},
    {25924653,
     Fault::kUnpaid,
     {Code(EVENT_LEAVE_FIELD_P).value},
     "if it is face-down or gone by then, the revived monster stays, negated, with no "
     "tie"},
    {26775203,
     Fault::kOutlasting,
     {Code(EFFECT_SWAP_BASE_AD).value},
     "the swap makes no check: it always registers"},
    {27134209,
     Fault::kUnpaid,
     {Code(EFFECT_CANNOT_DIRECT_ATTACK).value},
     "then, if this card is face-up and still related to the effect, it cannot attack "
     "directly"},
    {30190809,
     Fault::kOutlasting,
     {Code(EFFECT_DIRECT_ATTACK).value},
     "the direct attack is registered with no re-check of this card"},
    {30291086,
     Fault::kUnpaid,
     {Code(EFFECT_UPDATE_LEVEL).value},
     "a non-zero amount and this card related, face-up and with a Level before the Level "
     "change"},
    {30312361,
     Fault::kUnpaid,
     {Code(EVENT_PHASE + PHASE_END).value},
     "the banish actually done and this card face-up and related before any gain"},
    {504700061,
     Fault::kOutlasting,
     {Code(EFFECT_UPDATE_ATTACK).value},
     "the ATK gain is registered with no further test, face-up or not"},
    {504700136,
     Fault::kOutlasting,
     {Code(EFFECT_UPDATE_ATTACK).value, Code(EFFECT_UPDATE_DEFENSE).value},
     "the flip gain is given with no further test"},
    {504700152,
     Fault::kOutlasting,
     {Code(EFFECT_UPDATE_ATTACK).value},
     "the ATK loss is registered with no further test, face-up or not"},
};

// Whether the words of the card cover the change that the fault is about.
bool IsSpared(Passcode code, const Fault& fault) {
  return std::ranges::any_of(kSpared, [&](const Spared& spared) {
    return spared.code == code && spared.kind == fault.kind &&
           std::ranges::find(spared.changes, fault.change) != spared.changes.end();
  });
}

constexpr EffectType kTriggers = EFFECT_TYPE_TRIGGER_O | EFFECT_TYPE_TRIGGER_F;
// The kinds of Spells and Traps whose activation does not resolve once the card is face-down.
constexpr CardType kLastingTypes = TYPE_CONTINUOUS | TYPE_FIELD | TYPE_EQUIP | TYPE_PENDULUM;
constexpr std::size_t kMostKin = 24;

// Where the card stands as its effect is used: out of battle in its player's Main Phase, or in the
// Damage Step after damage calculation, its monster (for a Spell or Trap, its player's first one)
// battling the opponent's first monster, as the attacker in its player's turn or as the attack
// target in the opponent's.
enum class Fight { kNone, kAttacking, kAttacked };
constexpr Fight kFights[] = {Fight::kNone, Fight::kAttacking, Fight::kAttacked};

constexpr Location kEverywhere = LOCATION_HAND | LOCATION_DECK | LOCATION_MZONE | LOCATION_SZONE |
                                 LOCATION_GRAVE | LOCATION_REMOVED | LOCATION_EXTRA;

// What a resolution gave: the changes that are a price (a ban, a redirect, a loss, a later
// destruction or return), with their codes, and the rest.
struct Gifts {
  std::map<std::string, std::int32_t> prices;
  std::set<std::string> rest;
};

// The bans that bind the card or the player who has it, rather than shield them.
constexpr Code kBans[] = {EFFECT_CANNOT_ACTIVATE,
                          EFFECT_CANNOT_ATTACK,
                          EFFECT_CANNOT_ATTACK_ANNOUNCE,
                          EFFECT_CANNOT_BE_MATERIAL,
                          EFFECT_CANNOT_BE_FUSION_MATERIAL,
                          EFFECT_CANNOT_BE_SYNCHRO_MATERIAL,
                          EFFECT_CANNOT_BE_XYZ_MATERIAL,
                          EFFECT_CANNOT_BE_LINK_MATERIAL,
                          EFFECT_CANNOT_BP,
                          EFFECT_CANNOT_CHANGE_POSITION,
                          EFFECT_CANNOT_DIRECT_ATTACK,
                          EFFECT_CANNOT_DRAW,
                          EFFECT_CANNOT_FLIP_SUMMON,
                          EFFECT_CANNOT_MSET,
                          EFFECT_CANNOT_SELECT_BATTLE_TARGET,
                          EFFECT_CANNOT_SPECIAL_SUMMON,
                          EFFECT_CANNOT_SSET,
                          EFFECT_CANNOT_SUMMON,
                          EFFECT_CANNOT_TRIGGER,
                          EFFECT_DISABLE,
                          EFFECT_DISABLE_EFFECT,
                          EFFECT_LEAVE_FIELD_REDIRECT,
                          EFFECT_TO_GRAVE_REDIRECT,
                          EFFECT_TO_DECK_REDIRECT,
                          EFFECT_BATTLE_DESTROY_REDIRECT};

// Whether the effect is a price: a ban or a redirect of the card, or of its player or their cards,
// an ATK, DEF, Level or Rank lowered, or an ATK or DEF set to 0, by a fixed amount, or an
// operation that waits for a later event.
bool IsPrice(Effect effect) {
  const Code code = effect->code;
  if (std::ranges::find(kBans, code) != std::end(kBans)) {
    return effect->type & EFFECT_TYPE_SINGLE || effect->own_range != 0;
  }
  if (effect->type & EFFECT_TYPE_CONTINUOUS && code.value >= EVENT_FREE_CHAIN) return true;
  if (effect->value.IsFunction()) return false;
  const int value = effect->value.Run({}).Int();
  constexpr Code kLowered[] = {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE, EFFECT_UPDATE_LEVEL,
                               EFFECT_UPDATE_RANK};
  constexpr Code kSet[] = {EFFECT_SET_ATTACK,  EFFECT_SET_ATTACK_FINAL,  EFFECT_SET_BASE_ATTACK,
                           EFFECT_SET_DEFENSE, EFFECT_SET_DEFENSE_FINAL, EFFECT_SET_BASE_DEFENSE};
  if (std::ranges::find(kLowered, code) != std::end(kLowered)) return value < 0;
  return std::ranges::find(kSet, code) != std::end(kSet) && value == 0;
}

// What the resolution on the card turned face-down leaves out, of the prices that it gives
// face-up, where it still gives something else that it gives face-up: a benefit without its
// price.
Faults Unpaid(const Gifts& faceup, const Gifts& facedown, const std::string& subject) {
  const auto given = [&facedown](const std::string& gift) {
    return facedown.prices.contains(gift) || facedown.rest.contains(gift);
  };
  const auto kept = std::ranges::find_if(faceup.rest, given);
  Faults faults;
  if (kept == faceup.rest.end()) return faults;
  for (const auto& [price, code] : faceup.prices) {
    if (given(price)) continue;
    faults.push_back({Fault::kUnpaid, code,
                      subject + "it still gives " + *kept + ", but not " + price +
                          ", which it gives with it face-up"});
  }
  return faults;
}

// A change that a resolution left on its card: an effect or a flag, by its code.
struct Change {
  bool flag = false;
  std::int32_t code = 0;
  friend auto operator<=>(const Change&, const Change&) = default;
};

std::string Named(Change change) {
  return std::string(change.flag ? "a flag" : "an effect") + " of code " +
         std::to_string(change.code);
}

// A change still in force on the card once it was flipped face-up again, with what decides
// whether a turn face-down may leave it there.
struct Kept {
  Change change;
  ResetFlags reset;
  bool price;
};

// Whether a reset that holds a turn face-down ends the change only past the chain or the battle
// at hand: a change for the chain, the Damage Step or its damage calculation may be left on a
// face-down card.
bool LastsPastChainAndBattle(ResetFlags reset) {
  if (reset & RESET_CHAIN) return false;
  constexpr ResetFlags kBattle = ResetFlags(+(PHASE_DAMAGE | PHASE_DAMAGE_CAL));
  const ResetFlags phases = reset & ResetFlags(0x3ff);
  return !(reset & RESET_PHASE) || (phases & ~kBattle);
}

// Whether a turn face-down ends the reset itself.
bool EndedByATurn(ResetFlags reset) { return reset & RESET_EVENT && reset & RESET_TURN_SET; }

// Whether the reset ends the change at the moves of the card that end the standard resets, but
// leaves out the turn face-down that every one of them holds: a change that lasts through a turn
// face-down but not past its card's leaving.
bool SkipsOnlyTheTurn(ResetFlags reset) {
  constexpr ResetFlags kMoves = ResetFlags(+RESETS_STANDARD & ~+RESET_TURN_SET);
  return reset & RESET_EVENT && !(reset & RESET_TURN_SET) && (reset & kMoves);
}

// What the resolution on the card turned face-down left on it, once flipped face-up, that a turn
// face-down ends: by its own reset; or, save a price, which may outlast the turn with what it
// prices, because the same resolution face-up leaves it where a turn face-down then ends it, or
// because its reset ends it as its card leaves the field, but not as it turns face-down.
Faults Outlasting(const std::vector<Kept>& kept, const std::set<Change>& ended,
                  const std::string& subject) {
  Faults faults;
  for (const Kept& left : kept) {
    if (!LastsPastChainAndBattle(left.reset)) continue;
    if (EndedByATurn(left.reset)) {
      faults.push_back({Fault::kOutlasting, left.change.code,
                        subject + Named(left.change) + " that the resolution left on it, " +
                            "with a reset that a turn face-down ends, is in force once it is " +
                            "flipped face-up"});
    } else if (left.price || left.change == Change{false, Code(EFFECT_SET_CONTROL).value}) {
      // A price may outlast the turn with what it prices; so may control, which no turn changes.
      continue;
    } else if (ended.contains(left.change)) {
      faults.push_back({Fault::kOutlasting, left.change.code,
                        subject + Named(left.change) + " that the resolution left on it is in " +
                            "force once it is flipped face-up, though a turn face-down ends " +
                            "what the same resolution leaves on it face-up"});
    } else if (SkipsOnlyTheTurn(left.reset)) {
      faults.push_back({Fault::kOutlasting, left.change.code,
                        subject + Named(left.change) + " that the resolution left on it is in " +
                            "force once it is flipped face-up, with a reset that leaves out only " +
                            "the turn face-down of the standard ones, though it is no price"});
    }
  }
  return faults;
}

class FaceDownTurn : public engine::Observer {
 public:
  // `seed` sets the choices that the players make at will.
  FaceDownTurn(const engine::CardDatabase& database, ScriptSet scripts, std::uint64_t seed)
      : players_(runner::Dice(seed, 0)),
        duel_({.flags = DUEL_MODE_MR5}, database, scripts, players_, *this) {}

  // How many effects the card made, once it has been inspected.
  std::size_t EffectCount() const { return effect_count_; }
  // What the resolution gave, once it has run with the card face-down and flipped face-up again
  // after it, or with the card face-up throughout: none where it did not run so.
  const std::optional<Gifts>& Given() const { return given_; }
  // What the faults of the last inspection begin with.
  const std::string& Subject() const { return subject_; }
  // The changes that the resolution left on the card turned face-down and still in force once it
  // was flipped face-up; with the card face-up throughout, the changes that it left there and that
  // a turn face-down and up after it then ended.
  const std::vector<Kept>& KeptChanges() const { return kept_; }
  const std::set<Change>& EndedChanges() const { return ended_; }

  // The card's activated effect `only` (in order of creation), used face-up on the field where it
  // can stand face-down as the effect resolves, in the `fight` given: its cost and target are
  // carried out where its probes pass, then the opponent turns the card face-down, the operation
  // runs whatever the probes answered, as an answer to an event of the board's other cards (and of
  // the card itself, for a trigger of its own), which are also its targets where its own target
  // chose none, and the card is flipped face-up. With `turned` false, the card stays face-up
  // throughout, as the same resolution would go without the turn, and is then turned face-down and
  // face-up again, to see which of the changes left on it the turn ends.
  void Of(const ScriptEntry& script, std::size_t only, Fight fight, bool turned = true) {
    if (!duel_.database.Find(script.code)) return;
    if (fight == Fight::kAttacked) {
      engine::StartInMainPhase(PLAYER_1, 4);
    } else {
      engine::StartInMainPhase(PLAYER_0, 3);
    }
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    effect_count_ = duel_.effects.size() - first_effect;
    if (only >= effect_count_) return;
    const Effect chosen(&duel_.effects[first_effect + only]);
    if (chosen->id == 0 || chosen->is_flag || !(chosen->type & engine::kActivatedTypes)) return;
    if (!chosen->operation.IsFunction()) return;
    const std::optional<engine::Place> place = PlaceFor(card, chosen);
    if (!place) return;
    LayBoard(card);
    duel_.LayOut(card, *place);
    if (fight != Fight::kNone) LayBattle(card, fight);
    engine::RefreshNegationAndGrants();
    subject_ = "effect " + std::to_string(only + 1) + " in order of creation" +
               (fight == Fight::kAttacking  ? ", used as it attacked"
                : fight == Fight::kAttacked ? ", used as it was attacked"
                                            : "") +
               ", its card turned face-down before it resolved: ";

    const Location places = LOCATION_MZONE | LOCATION_GRAVE;
    // The card is among its event's cards only for a trigger of its own.
    const bool own = chosen->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP);
    const Group others = Duel::GetFieldGroup(PLAYER_0, places, places) - card;
    const Group cards = own ? others + card : others;
    // The effect behind the event is one of the opponent's, of a card that lies nowhere.
    theirs_ = duel_.NewCard(PLAYER_1, {.code = next_plain_++,
                                       .type = TYPE_MONSTER | TYPE_EFFECT,
                                       .attribute = ATTRIBUTE_DARK,
                                       .race = RACE_FIEND,
                                       .level = 4});
    const Effect cause = Effect::CreateEffect(theirs_).SetType(EFFECT_TYPE_ACTIVATE);
    // What turns the card is first the activation of a Normal Trap of theirs, which a card
    // unaffected by monster effects, or by those of monsters stronger than itself, does not escape.
    turner_ = duel_.NewCard(PLAYER_1, {.code = next_plain_++, .type = TYPE_TRAP});
    const Call call = {.e = chosen,
                       .tp = PLAYER_0,
                       .eg = cards,
                       .ep = PLAYER_1,
                       .ev = 1000,
                       .re = cause,
                       .r = REASON_EFFECT | REASON_DESTROY,
                       .rp = PLAYER_1,
                       .c = card};
    if (chosen->condition.IsFunction()) engine::PassesPresent(chosen->condition, call);
    PutOnChain(duel_, call);
    if (card.IsOnField() && card.IsFaceup()) {
      engine::ChainLink& resolving = duel_.chain.links.back();
      if (resolving.info.target_cards.empty()) resolving.info.target_cards = others;
      engine::Relate(card, resolving);
      for (Card target : resolving.info.target_cards) engine::Relate(target, resolving);
      if (turned) Turn(card, POS_FACEDOWN);
      if (!turned || card.IsFacedown()) {
        engine::RefreshNegationAndGrants();
        const std::size_t resolved_from = duel_.effects.size();
        const std::vector<std::pair<Card, Location>> before = Places();
        duel_.battle.next = {};
        engine::Perform(chosen->operation, call);
        // One that the resolution moved or turned face-up itself is left to its own rules.
        if (!turned) {
          if (card.IsOnField() && card.IsFaceup()) {
            given_ = GiftsOf(card, resolved_from, before);
            const std::vector<Kept> left = Held(card, resolved_from);
            Turn(card, POS_FACEDOWN);
            Turn(card, POS_FACEUP);
            const std::vector<Kept> still = Held(card, resolved_from);
            for (const Kept& change : left) {
              const bool kept = std::ranges::any_of(
                  still, [&change](const Kept& now) { return now.change == change.change; });
              if (!kept) ended_.insert(change.change);
            }
          }
        } else if (card.IsOnField() && card.IsFacedown()) {
          given_ = GiftsOf(card, resolved_from, before);
          Turn(card, POS_FACEUP);
          kept_ = Held(card, resolved_from);
        }
      }
    }
    engine::EndRelations(duel_.chain.links.back());
    duel_.chain.links.pop_back();
  }

 private:
  // Face-up on the field, where the effect is used from there and the card can be turned
  // face-down: a monster in a Monster Zone, a Spell or Trap in its own zone. None for an effect
  // used elsewhere, or for an activation that does not resolve once its card is face-down.
  static std::optional<engine::Place> PlaceFor(Card card, Effect effect) {
    const CardType type = card->printed.type;
    if (type & (TYPE_TOKEN | TYPE_LINK)) return std::nullopt;
    const engine::Place monster = {PLAYER_0, LOCATION_MZONE, 4, POS_FACEUP_ATTACK};
    const engine::Place row = {PLAYER_0, LOCATION_SZONE, type & TYPE_FIELD ? engine::kFieldZone : 4,
                               POS_FACEUP};
    if (effect->type & EFFECT_TYPE_ACTIVATE) {
      if (!(type & (TYPE_SPELL | TYPE_TRAP)) || type & kLastingTypes) return std::nullopt;
      return row;
    }
    const bool own =
        effect->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP) && effect->type & kTriggers;
    if (own) {
      // A card's own trigger, where its event leaves it on the field.
      if (!StaysOnField(effect->code)) return std::nullopt;
      return type & TYPE_MONSTER ? monster : row;
    }
    const Location range = effect->range;
    if (range & LOCATION_MZONE && type & TYPE_MONSTER) return monster;
    if (range & LOCATION_SZONE && !(type & TYPE_MONSTER)) return row;
    if (range & LOCATION_FZONE && type & TYPE_FIELD) return row;
    return std::nullopt;
  }

  // The battle of the fight, once damage has been calculated, so that turning the monster
  // face-down leaves it in the battle.
  void LayBattle(Card card, Fight fight) {
    const Card mine =
        card.IsLocation(LOCATION_MZONE) ? card : Duel::GetFieldCard(PLAYER_0, LOCATION_MZONE, 0);
    const Card foe = Duel::GetFieldCard(PLAYER_1, LOCATION_MZONE, 0);
    const bool attacking = fight == Fight::kAttacking;
    engine::Battle& battle = duel_.battle.current;
    battle = {};
    battle.attacker = engine::Fighter::Of(attacking ? mine : foe);
    battle.target = engine::Fighter::Of(attacking ? foe : mine);
    battle.declared = true;
    battle.in_damage_step = true;
    battle.calculated = true;
    battle.calculation_over = true;
    duel_.turn.phase = PHASE_DAMAGE;
  }

  // Where every card of the duel lies.
  static std::vector<std::pair<Card, Location>> Places() {
    std::vector<std::pair<Card, Location>> places;
    for (Card card : Duel::GetFieldGroup(PLAYER_0, kEverywhere, kEverywhere)) {
      places.emplace_back(card, card.GetLocation());
    }
    return places;
  }

  // What the resolution gave from `begin` on: the effects that it registered and that are still
  // there, on the card, on another card or on a player, the attack in a row, and the moves of the
  // other cards.
  Gifts GiftsOf(Card card, std::size_t begin,
                const std::vector<std::pair<Card, Location>>& before) {
    Gifts gifts;
    for (std::size_t i = begin; i < duel_.effects.size(); ++i) {
      const Effect made(&duel_.effects[i]);
      if (made->id == 0 || made->deleted || made->is_flag) continue;
      const std::string gift = "an effect of code " + std::to_string(made->code.value) +
                               (made->bearer == card ? " on the card"
                                : made->bearer       ? " on another card"
                                                     : " on a player");
      if (IsPrice(made)) {
        gifts.prices.emplace(gift, made->code.value);
      } else {
        gifts.rest.insert(gift);
      }
    }
    if (duel_.battle.next.attacker.card) gifts.rest.insert("an attack in a row");
    for (const auto& [moved, from] : before) {
      if (moved != card && moved.GetLocation() != from) {
        gifts.rest.insert("a move of " + std::to_string(moved.GetCode()) + " to " +
                          std::to_string(moved.GetLocation()));
      }
    }
    return gifts;
  }

  // Whether a card's own event leaves it where it was, on the field.
  static bool StaysOnField(Code event) {
    constexpr Code kAway[] = {EVENT_REMOVE,           EVENT_TO_HAND,     EVENT_TO_DECK,
                              EVENT_BE_MATERIAL,      EVENT_TO_GRAVE,    EVENT_LEAVE_FIELD,
                              EVENT_DESTROYED,        EVENT_RELEASE,     EVENT_DISCARD,
                              EVENT_BATTLE_DESTROYED, EVENT_LEAVE_GRAVE, EVENT_DRAW};
    return std::ranges::find(kAway, event) == std::end(kAway);
  }

  // The opponent turns the card face-down, or face-up, by the activation of their Trap, or where
  // the card is unaffected by that, by an effect of their monster.
  void Turn(Card card, Position face) const {
    for (Card turning : {turner_, theirs_}) {
      if (face == POS_FACEDOWN ? card.IsFacedown() : card.IsFaceup()) return;
      const Effect mover = Effect::CreateEffect(turning).SetType(EFFECT_TYPE_ACTIVATE);
      engine::Acting acting(mover, PLAYER_1);
      const bool monster = card.IsLocation(LOCATION_MZONE);
      if (face == POS_FACEDOWN) {
        Duel::ChangePosition(card, monster ? POS_FACEDOWN_DEFENSE : POS_FACEDOWN);
      } else {
        Duel::ChangePosition(card, {.faceup_attack = POS_FACEUP_ATTACK,
                                    .facedown_attack = POS_FACEUP_ATTACK,
                                    .faceup_defense = POS_FACEUP_DEFENSE,
                                    .facedown_defense = monster ? POS_FACEUP_ATTACK : POS_FACEUP,
                                    .no_flip_effect = true});
      }
    }
  }

  // The effects and flags made from `begin` on that the card still bears. A player's effect is
  // left out: no turn of a card ends it.
  std::vector<Kept> Held(Card card, std::size_t begin) {
    std::vector<Kept> held;
    for (std::size_t i = begin; i < duel_.effects.size(); ++i) {
      const Effect made(&duel_.effects[i]);
      if (made->id == 0 || made->deleted || made->bearer != card) continue;
      const auto& on = made->is_flag ? card->flags : card->effects;
      if (std::ranges::find(on, made) == on.end()) continue;
      held.push_back(
          {{made->is_flag, made->code.value}, made->reset, !made->is_flag && IsPrice(made)});
    }
    return held;
  }

  // Plain cards of the card's archetypes, names and Level, and its kin, in every place of both
  // players, with three monsters and two face-up Continuous Spells and Traps on each field, and
  // the Extra Deck monsters of its family and of the names it gives in the player's Extra Deck.
  void LayBoard(Card card) {
    const auto likeness = script_board::Likeness::Of(card);
    const std::vector<Passcode> kin = script_board::KinOf(duel_, card, 1, 1, kMostKin);
    for (Player side : BOTH_PLAYERS) {
      const auto lay = [&](Location location, int count, Position position) {
        if (location & (LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE)) {
          for (Passcode code : kin) {
            duel_.LayOut(duel_.NewCard(side, code), {side, location, engine::kOnTop, position});
          }
        }
        for (int i = 0; i < count; ++i) {
          const Passcode code = next_plain_++;
          CardType type = script_board::PlainMonsterType(code);
          constexpr CardType spells[] = {TYPE_SPELL,
                                         TYPE_TRAP,
                                         TYPE_SPELL | TYPE_QUICKPLAY,
                                         TYPE_TRAP | TYPE_CONTINUOUS,
                                         TYPE_SPELL | TYPE_EQUIP,
                                         TYPE_SPELL | TYPE_CONTINUOUS};
          if (location == LOCATION_EXTRA) {
            type |= script_board::kExtraKinds[i % 4];
          } else if (location == LOCATION_SZONE) {
            type = (i % 2 == 0 ? TYPE_SPELL : TYPE_TRAP) | TYPE_CONTINUOUS;
          } else if (location != LOCATION_MZONE && i % 4 == 3) {
            type = spells[i / 4 % std::size(spells)];
          }
          const bool wild = i % 2 == 1;
          if (wild && type & TYPE_MONSTER && !(type & TYPE_EXTRA)) {
            type |= TYPE_UNION | TYPE_FLIP | TYPE_GEMINI | TYPE_TOON | TYPE_SPIRIT;
          }
          const Passcode alias =
              i % 3 == 1 ? likeness.names[i / 3 % likeness.names.size()] : Passcode(0);
          const int level = i % 2 == 0 ? likeness.level : 1 + i / 2 % 12;
          const PrintedData printed =
              script_board::PlainCard(code, type, alias, likeness, wild, level);
          duel_.LayOut(duel_.NewCard(side, printed),
                       {side, location, script_board::PlaceIn(location, i), position});
        }
      };
      lay(LOCATION_HAND, 6, POS_FACEDOWN_DEFENSE);
      lay(LOCATION_DECK, 12, POS_FACEDOWN_DEFENSE);
      lay(LOCATION_MZONE, 3, POS_FACEUP_ATTACK);
      lay(LOCATION_SZONE, 2, POS_FACEUP);
      lay(LOCATION_GRAVE, 8, POS_FACEUP);
      lay(LOCATION_REMOVED, 4, POS_FACEUP);
      lay(LOCATION_EXTRA, 4, POS_FACEDOWN_DEFENSE);
    }
    script_board::LayExtraDeck(duel_, card);
  }

  runner::RandomPlayer players_;
  Card theirs_;  // the opponent's monster, whose effect is behind the card's event
  Card turner_;  // the opponent's Trap, whose activation turns the card
  std::size_t effect_count_ = 0;
  std::optional<Gifts> given_;
  std::vector<Kept> kept_;
  std::set<Change> ended_;
  std::string subject_;
  Passcode next_plain_ = script_board::kFirstPlainCode;
  engine::Game duel_;
};

// The seeds of the players' choices at will: an operation that registers on its card only after a
// choice goes some way is reached under one of them.
class FaceDownTurns : public testing::TestWithParam<std::uint64_t> {};

TEST_P(FaceDownTurns, NoResolutionLeavesOnItsFaceDownCardWhatATurnFaceDownEnds) {
  const auto database = script_board::BundledDatabase();
  std::set<std::tuple<Passcode, Fault::Kind, std::int32_t>> spared_faults;
  for (const ScriptEntry& script : BundledScripts()) {
    for (Fight fight : kFights) {
      std::size_t effects = 1;
      for (std::size_t only = 0; only < effects; ++only) {
        FaceDownTurn inspection(database, StandardScripts(), GetParam());
        inspection.Of(script, only, fight);
        effects = inspection.EffectCount();
        if (!inspection.Given()) continue;
        FaceDownTurn faceup(database, StandardScripts(), GetParam());
        faceup.Of(script, only, fight, false);
        Faults faults =
            Outlasting(inspection.KeptChanges(), faceup.EndedChanges(), inspection.Subject());
        if (faceup.Given()) {
          for (Fault& fault : Unpaid(*faceup.Given(), *inspection.Given(), inspection.Subject())) {
            faults.push_back(std::move(fault));
          }
        }
        for (const Fault& fault : faults) {
          if (IsSpared(script.code, fault)) {
            spared_faults.emplace(script.code, fault.kind, fault.change);
            continue;
          }
          ADD_FAILURE() << "c" << script.code << ": " << fault.text;
        }
      }
    }
  }
  // A change that the check no longer stops, or of a card that the build leaves out, needs no
  // place among them.
  for (const Spared& spared : kSpared) {
    if (std::ranges::none_of(BundledScripts(), [&spared](const ScriptEntry& script) {
          return script.code == spared.code;
        })) {
      continue;
    }
    for (std::int32_t change : spared.changes) {
      EXPECT_TRUE(spared_faults.contains({spared.code, spared.kind, change}))
          << "c" << spared.code << " is spared for the change of code " << change
          << ", but its effects leave nothing of it that it is spared for";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WellFormed, FaceDownTurns, testing::Values(11, 12, 13));

}  // namespace
