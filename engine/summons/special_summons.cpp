// Special Summons: by an effect, in one go or in steps, and by a card's own procedure.
#include <algorithm>

#include "callbacks_run.h"
#include "choices.h"
#include "likeness.h"
#include "locks.h"
#include "log.h"
#include "piles.h"
#include "positions.h"
#include "property_changes.h"
#include "summon_stages.h"
#include "zones.h"

namespace engine {
namespace {

Summoning Plan(Card card, Effect effect, Player player, const SummonOptions& options,
               bool by_procedure = false) {
  return {.card = card,
          .player = player,
          .to = RealOr(options.to, player),
          .type = options.type | SUMMON_TYPE_SPECIAL,
          .positions = options.position,
          .zones = options.zones,
          .effect = effect,
          .by_procedure = by_procedure};
}

// ---- What is allowed

Position PositionsItCanTake(const Summoning& s) {
  Position positions = s.positions & (POS_FACEUP | POS_FACEDOWN_DEFENSE);
  if ((positions & POS_FACEDOWN) && MustStayFaceup(s.card, s.player)) {
    positions = (positions & POS_FACEUP) | POS_FACEUP_DEFENSE;
  }
  if (s.card->printed.type & TYPE_TOKEN) positions &= POS_FACEUP;
  if (s.card->printed.type & TYPE_LINK) positions &= POS_FACEUP_ATTACK;
  return positions;
}

// Whether the rules that count what a player may still Special Summon leave `count` more for that
// effect.
bool HasSummonsLeft(Player player, Effect asking, int count) {
  if (game().index[EFFECT_LEFT_SPSUMMON_COUNT].empty()) return true;
  return std::ranges::all_of(EffectsOn(player, EFFECT_LEFT_SPSUMMON_COUNT), [&](Effect left) {
    return ValueOf(left, asking, player).Int() >= count;
  });
}

// The monsters that the player is summoning in steps and has yet to complete.
int PendingSteps(Player player) {
  return static_cast<int>(std::ranges::count_if(
      game().summons.steps, [player](Card card) { return card->summon_player == player; }));
}

// Narrows the positions to those that the player's locks leave. False when none is left. Where the
// index lists no effect that forces a position or counts the summons left, as in most duels, the
// answer is the same for every monster and no effect is looked for.
bool PlayerMay(Summoning& s) {
  s.positions = PositionsItCanTake(s);
  const EffectIndex& index = game().index;
  if (!index[EFFECT_FORCE_SPSUMMON_POSITION].empty()) {
    for (Effect force : EffectsOn(s.player, EFFECT_FORCE_SPSUMMON_POSITION)) {
      if (Concerns(force, s)) s.positions &= ValueOf(force, s.card).As<Position>();
    }
  }
  return s.positions && !IsSummonLocked(EFFECT_CANNOT_SPECIAL_SUMMON, s) &&
         (index[EFFECT_LEFT_SPSUMMON_COUNT].empty() ||
          HasSummonsLeft(s.player, s.effect, PendingSteps(s.player) + 1));
}

bool CanComeFromItsPlace(Card card) {
  const Place& place = card->place;
  if (place.location == LOCATION_REMOVED) return place.position & POS_FACEUP;
  return place.location != LOCATION_MZONE;
}

bool WasSummonedOnce(Card card, Player player) {
  return card->special_summon_once &&
         Contains(game().summons.summoned_once[player], card->special_summon_once);
}

// The rules that no summon can ignore. Narrows the positions.
[[gnu::noinline]] bool RulesAllowFully(Summoning& s) {
  if (!CanComeFromItsPlace(s.card) || s.card->forbidden) return false;
  if (WasSummonedOnce(s.card, s.player)) return false;
  if (!s.card.CheckUniqueOnField(s.to)) s.positions &= POS_FACEDOWN;
  return PlayerMay(s) && CanPaySummonCosts(EFFECT_SPSUMMON_COST, s);
}

// RulesAllowFully, told in line where none of its rules could ask a script or look for an effect,
// as for most monsters: the card is held to no summon once a duel, no rule of uniqueness is there,
// no face-down position is open (which would ask whether the card must stay face-up), and the
// index lists no forced position, lock, count of the summons left or cost of a Special Summon.
[[gnu::always_inline]] inline bool RulesAllow(Summoning& s) {
  const Game& duel = game();
  const EffectIndex& index = duel.index;
  if (s.card->special_summon_once || !duel.summons.uniqueness.empty() ||
      (s.positions & POS_FACEDOWN) || !index[EFFECT_FORCE_SPSUMMON_POSITION].empty() ||
      !index[EFFECT_CANNOT_SPECIAL_SUMMON].empty() || !index[EFFECT_LEFT_SPSUMMON_COUNT].empty() ||
      !index[EFFECT_SPSUMMON_COST].empty()) {
    return RulesAllowFully(s);
  }
  if (!CanComeFromItsPlace(s.card) || s.card->forbidden) return false;
  s.positions = PositionsItCanTake(s);
  return s.positions != 0;
}

// The limit does not hold a face-down card of the Extra Deck. In the hand and the Decks it is only
// a summoning condition, so what ignores those gets past it.
bool IsHeldByReviveLimit(Card card, const SummonOptions& options) {
  if (options.ignore_revive_limit || (card->status & STATUS_PROC_COMPLETE)) return false;
  const Place& place = card->place;
  if (place.location == LOCATION_EXTRA && !(place.position & POS_FACEUP)) return false;
  bool in_hand_or_deck = place.location & (LOCATION_HAND | LOCATION_DECK | LOCATION_EXTRA);
  if (in_hand_or_deck && options.ignore_conditions) return false;
  return static_cast<bool>(FirstEffectOn(card, EFFECT_REVIVE_LIMIT));
}

bool MeetsConditions(const Summoning& s) {
  return std::ranges::all_of(EffectsOn(s.card, EFFECT_SPSUMMON_CONDITION), [&](Effect condition) {
    return static_cast<bool>(ValueOf(condition, s.effect, s.player, s.type, s.positions, s.to));
  });
}

bool EffectMaySummon(Summoning& s, const SummonOptions& options) {
  if (IsHeldByReviveLimit(s.card, options)) return false;
  return RulesAllow(s) && (options.ignore_conditions || MeetsConditions(s));
}

// ---- Carrying it out

const char* KindOfSummon(Card card) {
  const auto is = [card](SummonType type) { return (card->summon_type & type) == type; };
  if (is(SUMMON_TYPE_FUSION)) return "Fusion";
  if (is(SUMMON_TYPE_RITUAL)) return "Ritual";
  if (is(SUMMON_TYPE_SYNCHRO)) return "Synchro";
  if (is(SUMMON_TYPE_XYZ)) return "Xyz";
  if (is(SUMMON_TYPE_PENDULUM)) return "Pendulum";
  return is(SUMMON_TYPE_LINK) ? "Link" : "Special";
}

bool PlaceMonster(const Summoning& s) {
  if (!Arrive(s, s.effect && s.effect.IsActivated() ? REASON_EFFECT : REASON_RULE)) return false;
  NoteWriteTo(s.card);
  s.card->status |= STATUS_SPSUMMON_TURN;
  Log(s.player, " ", KindOfSummon(s.card), " Summons ", s.card, " in ", s.card->place.position);
  return true;
}

bool PlaceByEffect(Card card, Effect effect, Player player, const SummonOptions& options,
                   bool by_procedure = false) {
  // An effect that ignores the conditions may bring out a Spell or Trap and make it a monster.
  if (!options.ignore_conditions && !HasMonsterData(card)) return false;
  Summoning s = Plan(card, effect, player, options, by_procedure);
  if (!EffectMaySummon(s, options) || !HasZone(s)) return false;
  PaySummonCosts(EFFECT_SPSUMMON_COST, s);
  return CanComeFromItsPlace(card) && PlaceMonster(s);
}

// When the Main Monster Zones cannot hold all the monsters that wait to be placed.
bool MustTakeExtraZone(Summoning s, int waiting) {
  if (waiting < 2 || s.card->place.location != LOCATION_EXTRA) return false;
  int main = Duel::GetLocationCount(s.to, LOCATION_MZONE, {.user = s.player, .zones = s.zones});
  s.zones &= ZONES_EMZ;
  return main < waiting && HasZone(s);
}

// Monsters from the Extra Deck have fewer zones to choose from, so they go first. `effect` is the
// summoning effect, or with `by_procedure` the procedure that summons them.
Cards PlaceAll(Cards cards, Effect effect, Player player, const SummonOptions& options,
               bool by_procedure = false) {
  std::ranges::stable_partition(cards, [](Card c) { return c->place.location == LOCATION_EXTRA; });
  Cards placed;
  int waiting = static_cast<int>(cards.size());
  for (Card card : cards) {
    SummonOptions own = options;
    if (MustTakeExtraZone(Plan(card, effect, player, options), waiting--)) own.zones &= ZONES_EMZ;
    if (PlaceByEffect(card, effect, player, own, by_procedure)) placed.push_back(card);
  }
  return placed;
}

void CountSummons(const Cards& monsters) {
  for (Player player : BOTH_PLAYERS) {
    Cards own = monsters;
    std::erase_if(own, [player](Card card) { return card->summon_player != player; });
    if (!own.empty()) CountActivity(player, ACTIVITY_SPSUMMON, own);
  }
}

void NoteSummonedOnce(const Cards& monsters) {
  for (Card card : monsters) {
    if (!card->special_summon_once) continue;
    game().summons.summoned_once[card->summon_player].push_back(card->special_summon_once);
  }
}

int Complete(Cards monsters) {
  std::erase_if(monsters, [](Card card) { return card->place.location != LOCATION_MZONE; });
  if (!monsters.empty()) {
    CountSummons(monsters);
    NoteSummonedOnce(monsters);
    Card first = monsters.front();
    Succeed(monsters, first->summon_player, EVENT_SPSUMMON_SUCCESS, first->cause.effect);
  }
  return SetOperated(monsters);
}

// ---- Procedures

bool SummonsAGroup(Effect procedure) { return procedure->code == EFFECT_SPSUMMON_PROC_GROUP; }

// What a procedure whose value is a function gives: a summon type, or one with its zones.
[[gnu::noinline]] SummonOptions ProcedureOptions(Effect procedure, Card card) {
  Answer value = ValueOf(procedure, card);
  SummonOptions options{.type = value.As<SummonType>()};
  if (const auto* confined = value.object.has_value() ? value.Object<ProcedureValue>() : nullptr) {
    options = {.type = confined->type, .zones = confined->zones};
  }
  return options;
}

// In line, as most values are a bare summon type, a number that answers itself with no call.
[[gnu::always_inline]] inline Summoning PlanProcedure(Effect procedure, Card card, Player player) {
  const Callback& given = procedure->value;
  const SummonOptions options = given.IsFunction()
                                    ? ProcedureOptions(procedure, card)
                                    : SummonOptions{.type = given.Run({}).As<SummonType>()};
  Summoning summoning = Plan(card, procedure, player, options, /*by_procedure=*/true);
  ApplyProcedureParameters(procedure, summoning);
  return summoning;
}

// A card's own procedure is not held back by its summoning conditions or its revive limit. For a
// procedure found standing just before, with nothing asked since.
bool CanUseStanding(Effect procedure, Player player, SummonType kind, const std::any& extra) {
  if (!procedure.CheckCountLimit(player)) return false;
  Card card = SourceOf(procedure);
  Summoning summoning = PlanProcedure(procedure, card, player);
  if ((summoning.type & kind) != kind) return false;
  if (SummonsAGroup(procedure)
          ? !Duel::IsPlayerCanSpecialSummon(player) || !HasSummonsLeft(player, procedure, 1)
          : !RulesAllow(summoning)) {
    return false;
  }
  // A procedure that names its zones is offered only while one of them is free.
  if (summoning.zones != ZONES_ALL && !HasZone(summoning)) return false;
  if (!procedure->condition) return true;
  const Argument arguments[] = {procedure, card, extra};
  return static_cast<bool>(
      Invoke(Purpose::Consult, {procedure, player}, procedure->condition, arguments));
}

bool CanUse(Effect procedure, Player player, SummonType kind, const std::any& extra) {
  return IsStanding(procedure) && CanUseStanding(procedure, player, kind, extra);
}

Effects UsableProcedures(Card card, Player player, SummonType kind, const std::any& extra) {
  Effects procedures;
  for (Effect effect : card->effects) {
    if (effect->code == EFFECT_SPSUMMON_PROC || SummonsAGroup(effect)) procedures.push_back(effect);
  }
  std::erase_if(procedures, [&](Effect e) { return !CanUse(e, player, kind, extra); });
  return procedures;
}

Cards PlaceGroup(const Call& call) {
  Answer answer = Perform(call.e->operation, call);
  game().summons.cancelable = false;
  const Group* chosen = answer.Object<Group>();
  if (!chosen || chosen->empty()) return {};
  if (!HasSummonsLeft(call.tp, call.e, static_cast<int>(chosen->size()))) return {};
  call.e.UseCountLimit(call.tp);
  Summoning s = PlanProcedure(call.e, call.c, call.tp);
  return PlaceAll(chosen->cards(), call.e, call.tp,
                  {.type = s.type, .to = s.to, .position = s.positions, .zones = s.zones},
                  /*by_procedure=*/true);
}

Cards PlaceOwnCard(const Call& call) {
  BeginOperation();
  if (!SelectForProcedure(call)) return {};
  // Planned before the materials leave, as the summon was offered with them in place.
  Summoning s = PlanProcedure(call.e, call.c, call.tp);
  if (!RulesAllow(s)) return {};
  call.e.UseCountLimit(call.tp);
  PaySummonCosts(EFFECT_SPSUMMON_COST, s);
  Perform(call.e->operation, call);
  if (!CanComeFromItsPlace(s.card)) return {};
  BeginMomentOfOperation();
  if (!PlaceMonster(s)) return {};
  s.card.CompleteProcedure();
  return {s.card};
}

}  // namespace

// A procedure of a copy that nothing tells apart from one already asked has that one's answer, as
// long as asking changed nothing: no field id was issued, nothing else was changed that a script
// can see, and no fault was reported.
void ListSummonProcedures(Player player, std::vector<Option>& into) {
  const ScopedValue listing(game().summons.listing, ++game().summons.listings);
  const ScopedValue sharing(game().summons.sharing, !game().observer.WantsMisses());
  struct Asked {
    const Module* module;
    Card card;
    Effect procedure;
    bool usable;
  };
  // The answers kept, all given at this change count and count of faults. One that moves leaves
  // none of them to share.
  KeptList<Asked> asked;
  std::uint64_t asked_at = game().Changes();
  int faults_at = game().faults;
  const auto known = [&](Card card, Effect procedure) -> const Asked* {
    if (asked_at != game().Changes() || faults_at != game().faults) {
      asked->clear();
      asked_at = game().Changes();
      faults_at = game().faults;
      return nullptr;
    }
    for (const Asked& answer : asked) {
      if (answer.module == card->module && CounterpartOn(card, answer.procedure) == procedure &&
          AreLikeCopies(answer.card, card)) {
        return &answer;
      }
    }
    return nullptr;
  };
  KeptList<Effect> procedures;  // a snapshot, as asking may register effects
  for (EffectCode code : {EFFECT_SPSUMMON_PROC, EFFECT_SPSUMMON_PROC_GROUP}) {
    const Effects& listed = game().index[code];
    procedures->assign(listed.begin(), listed.end());
    for (Effect procedure : procedures) {
      Card card = SourceOf(procedure);
      // Most procedures are of cards that lie where they cannot be used, which no script is asked.
      if (!card || card->place.controler != player || !IsStanding(procedure)) continue;
      bool usable;
      if (const Asked* answer = known(card, procedure)) {
        usable = answer->usable;
      } else {
        const std::uint64_t changes = game().Changes();
        const int faults = game().faults;
        usable = CanUseStanding(procedure, player, SUMMON_TYPE_SPECIAL, {});
        if (changes == game().Changes() && faults == game().faults && procedure->bearer == card &&
            !(card->place.location & LOCATION_ONFIELD)) {
          asked->push_back({card->module, card, procedure, usable});
        }
      }
      if (usable) {
        into.push_back({.card = card, .effect = procedure, .command = Command::SpecialSummon});
      }
    }
  }
}

void PerformSummonProcedure(Player player, Effect procedure, const std::any& extra) {
  Call call{.e = procedure, .tp = player, .c = SourceOf(procedure), .extra = extra};
  Cards placed = SummonsAGroup(procedure) ? PlaceGroup(call) : PlaceOwnCard(call);
  if (placed.empty()) return;

  if (game().Has(DUEL_SPSUMMON_ONCE_OLD_NEGATE)) NoteSummonedOnce(placed);
  // The summon has no summoning effect, so its events name none.
  Cards summoned = Attempt(placed, player, EVENT_SPSUMMON, {}, CountSummons);
  if (summoned.empty()) {
    if (!game().Has(DUEL_CANNOT_SUMMON_OATH_OLD)) RefundOath(procedure, player);
    return;
  }
  NoteSummonedOnce(summoned);
  Succeed(summoned, player, EVENT_SPSUMMON_SUCCESS, {});
}

void CloseOpenSummons() {
  for (Card trap : std::exchange(game().summons.forms, {})) trap.AddMonsterAttributeComplete();
  if (!game().summons.steps.empty()) Complete(std::exchange(game().summons.steps, {}));
}

}  // namespace engine

using namespace engine;

bool Card::IsCanBeSpecialSummoned(Effect effect, Player player,
                                  const SummonOptions& options) const {
  if (!HasMonsterData(*this)) return false;
  Summoning summoning = Plan(*this, effect, player, options);
  if (options.zones != ZONES_ALL && !HasZone(summoning)) return false;
  return EffectMaySummon(summoning, options);
}

bool Card::CanUseProcedure(SummonType kind, const std::any& extra) const {
  return !UsableProcedures(*this, (*this)->place.controler, kind, extra).empty();
}

int Duel::SpecialSummon(const Group& cards, Player player, const SummonOptions& options) {
  RequireMayAct("SpecialSummon");
  // Monsters summoned together need as many summons left; otherwise none of them arrives.
  if (!HasSummonsLeft(player, game().actor.effect, static_cast<int>(cards.size()))) {
    return Complete({});
  }
  return Complete(PlaceAll(cards.cards(), game().actor.effect, player, options));
}

bool Duel::SpecialSummonStep(Card card, Player player, const SummonOptions& options) {
  RequireMayAct("SpecialSummonStep");
  if (!PlaceByEffect(card, game().actor.effect, player, options)) return false;
  game().summons.steps.push_back(card);
  return true;
}

int Duel::SpecialSummonComplete() {
  RequireMayAct("SpecialSummonComplete");
  return Complete(std::exchange(game().summons.steps, {}));
}

void Duel::ProcedureSummon(Player player, Card card, SummonType kind, std::any extra) {
  RequireMayAct("ProcedureSummon");
  if (!card || !player.IsReal()) ThrowScriptError("a summon needs a player and a card");
  AfterChain([player, card, kind, extra = std::move(extra)] {
    const Effects ways = UsableProcedures(card, player, kind, extra);
    if (!ways.empty()) PerformSummonProcedure(player, ways[AskWay(player, card, ways)], extra);
  });
}

bool Duel::IsPlayerCanSpecialSummon(Player player) {
  return !IsWhollyLocked(EFFECT_CANNOT_SPECIAL_SUMMON, player) &&
         HasSummonsLeft(player, game().actor.effect, 1);
}

bool Duel::IsPlayerCanSpecialSummon(Player player, Card card, const SummonOptions& options) {
  Summoning summoning = Plan(card, game().actor.effect, player, options);
  return PlayerMay(summoning);
}

bool Duel::IsPlayerCanSpecialSummonCount(Player player, int count) {
  return HasSummonsLeft(player, game().actor.effect, count);
}

bool Duel::IsPlayerCanSpecialSummonMonster(Player player, const MonsterData& monster,
                                           const SummonOptions& options) {
  CardState& stand_in = game().summons.stand_in;
  NoteWriteTo(Card(&stand_in));
  stand_in.printed = {.code = monster.code,
                      .type = monster.type,
                      .attribute = monster.attribute,
                      .race = monster.race,
                      .level = monster.level,
                      .attack = monster.attack,
                      .defense = monster.defense};
  if (monster.setcode) stand_in.printed.setcodes = {monster.setcode};
  stand_in.module = &game().ModuleOf(monster.code);
  stand_in.owner = stand_in.place.controler = player;
  stand_in.worked = {};  // what was worked out was of the monster before
  return IsPlayerCanSpecialSummon(player, Card(&stand_in), options);
}

Duel::ListingMark Duel::GetListingMark() {
  const Game& duel = game();
  if (!duel.summons.listing || !duel.summons.sharing) return {};
  return {.listing = duel.summons.listing, .changes = duel.Changes(), .faults = duel.faults};
}

std::vector<Card> Duel::GetListedCards(Player player, Location places, bool face_up_only) {
  Cards cards;
  cards.reserve(8);  // room for most places at once
  CollectCards(player, places, cards);
  if (face_up_only) std::erase_if(cards, [](Card card) { return !card.IsFaceup(); });
  return cards;
}

Duel::CallbacksRun Duel::GetCallbacksRun() {
  const Game& duel = game();
  return {.count = duel.invocations, .running = static_cast<int>(duel.frames.size())};
}

Card Duel::CreateToken(Player player, Passcode code) {
  if (!player.IsReal()) ThrowScriptError("a token is made for one of the two players");
  return game().NewCard(player, code);
}
