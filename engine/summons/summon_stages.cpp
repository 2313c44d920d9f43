/*
 * Carries a summon through the stages that its different kinds share. Checks of locks, costs and
 * zones come first; then Arrive moves the card and records the summon on it, Attempt lets it be
 * negated, and Succeed turns on its effects and raises the events. The order matters, as the later
 * stages read the type, player and materials that Arrive recorded. The flags being_summoned and
 * summon_negated carry a negation from NegateSummon back to OfferNegation. Special Summons by an
 * effect go from Arrive to Succeed with no Attempt between.
 */
#include "summon_stages.h"

#include <algorithm>

#include "locks.h"
#include "log.h"
#include "piles.h"
#include "zones.h"

namespace engine {
namespace {

// REASON_NONE for a summon whose materials get no event.
Reason MaterialReason(Card monster) {
  static constexpr std::pair<SummonType, Reason> kKinds[] = {
      {SUMMON_TYPE_TRIBUTE, REASON_SUMMON}, {SUMMON_TYPE_FUSION, REASON_FUSION},
      {SUMMON_TYPE_RITUAL, REASON_RITUAL},  {SUMMON_TYPE_SYNCHRO, REASON_SYNCHRO},
      {SUMMON_TYPE_XYZ, REASON_XYZ},        {SUMMON_TYPE_LINK, REASON_LINK},
  };
  for (auto [type, reason] : kKinds) {
    // The kinds share bits, so all of a kind's bits must match; a mere overlap could take one kind
    // for another. A plain Special Summon matches none.
    if ((monster->summon_type & type) == type) return reason;
  }
  return REASON_NONE;
}

void RaiseMaterialEvents(Card monster, Effect by) {
  Reason reason = MaterialReason(monster);
  if (monster->materials.empty() || !reason) return;
  Player player = monster->summon_player;
  // A material's own effects are told the monster, and the effects of other cards the materials.
  Event event{EVENT_BE_MATERIAL, monster, player, 0, by, reason, player};
  Group materials(monster->materials);
  for (Card material : materials) RaiseOn(material, event);
  event.eg = materials;
  Raise(event);
}

// A Flip Summon has no effect that protects it here; each other event looks for the one of its own
// kind.
bool CanBeNegated(Card monster, EventCode event) {
  if (event == EVENT_FLIP_SUMMON) return true;
  return !FirstEffectOn(monster, event == EVENT_SUMMON ? EFFECT_CANNOT_DISABLE_SUMMON
                                                       : EFFECT_CANNOT_DISABLE_SPSUMMON);
}

// A monster whose summon was negated goes to the Graveyard, unless the negation took it elsewhere.
void DisposeOfNegated(const Cards& negated, Player player, EventCode event, Effect by) {
  Group left_behind = Group(negated).Filter([](Card card) { return card->being_summoned; });
  if (!left_behind.empty()) Duel::SendtoGrave(left_behind, REASON_RULE);
  for (Card card : negated) {
    NoteWriteTo(card);
    // Cleared only after the move, as the filter above picks by this flag.
    card->being_summoned = false;
  }
  game().NoteChange();
  if (event != EVENT_SPSUMMON) return;
  RaiseOnAll({EVENT_SPSUMMON_NEGATED, Group(negated), player, 0, by, REASON_NONE, player});
  FlushEvents();
}

Cards OfferNegation(const Cards& monsters, Player player, EventCode event, Effect by) {
  // A summon made in the middle of an effect cannot be answered.
  bool answerable = game().frames.empty() && Duel::GetCurrentChain() == 0;
  if (!answerable || game().index[event].empty()) return monsters;
  // The event names only the monsters that can be negated, and with none of them no window opens.
  Group exposed = Group(monsters).Filter([event](Card c) { return CanBeNegated(c, event); });
  if (exposed.empty()) return monsters;

  for (Card card : monsters) {
    NoteWriteTo(card);
    card->being_summoned = true;
  }
  game().NoteChange();  // what may reach a monster depends on it
  OpenNegationWindow({event, exposed, player, 0, by, REASON_NONE, player});

  Cards summoned, negated;
  for (Card card : monsters) {
    NoteWriteTo(card);
    // Reading also clears the flag, so it cannot reach a later summon. A monster with neither flag
    // left lost its being_summoned during the window; it counts as neither summoned nor negated.
    if (std::exchange(card->summon_negated, false)) {
      negated.push_back(card);
    } else if (std::exchange(card->being_summoned, false)) {
      summoned.push_back(card);
    }
  }
  game().NoteChange();
  if (!negated.empty()) DisposeOfNegated(negated, player, event, by);
  return summoned;
}

}  // namespace

bool Concerns(Effect lock, const Summoning& s) {
  return Passes(lock, lock->target, s.card, s.player, s.type, s.positions, s.to, s.effect);
}

namespace {

[[gnu::noinline]] bool IsUnderLock(EffectCode lock, const Summoning& s) {
  return IsLocked(lock, s.card, s.player, s.type, s.positions, s.to, s.effect);
}

}  // namespace

// Most summons are asked about while no lock of the code is listed at all, which is told in line.
bool IsSummonLocked(EffectCode lock, const Summoning& s) {
  return !game().index[lock].empty() && IsUnderLock(lock, s);
}

// Only asks, and one cost that fails is enough to refuse. PaySummonCosts pays later without asking
// again.
bool CanPaySummonCosts(EffectCode cost, const Summoning& s) {
  if (game().index[cost].empty()) return true;
  return std::ranges::all_of(EffectsOn(s.card, cost), [&](Effect effect) {
    return Passes(effect, effect->cost, s.card, s.player, s.type);
  });
}

void PaySummonCosts(EffectCode cost, const Summoning& s) {
  for (Effect effect : EffectsOn(s.card, cost)) {
    Perform(effect->operation, {.e = effect, .tp = s.player, .c = s.card});
  }
}

// With this flag the two ranges are no ranges: the first holds the positions, replacing those
// planned, and a nonzero second sends the monster to the opponent's field.
void ApplyProcedureParameters(Effect procedure, Summoning& summoning) {
  if (!(procedure->flags & EFFECT_FLAG_SPSUM_PARAM)) return;
  summoning.positions = Position(procedure->own_range);
  if (procedure->opposing_range) summoning.to = summoning.player.Opponent();
}

// A false answer ends the summon in PlaceOwnCard. Either way the choice is over, so it can no
// longer be cancelled.
bool SelectForProcedure(const Call& call) {
  bool selected = static_cast<bool>(Perform(call.e->target, call));
  game().summons.cancelable = false;
  return selected;
}

bool HasZone(const Summoning& s) {
  return FreeZones(s.to, LOCATION_MZONE, s.card, {.user = s.player, .zones = s.zones}) != 0;
}

// The card is untouched until a zone is chosen, so a false answer leaves it where it was.
bool Arrive(const Summoning& s, Reason reason) {
  if (!HasZone(s)) return false;
  Position position = Duel::SelectPosition(s.player, s.card, s.positions);
  int sequence = ChooseZone(s.player, s.to, LOCATION_MZONE, s.card, s.zones);
  if (sequence < 0) return false;
  // Taken before the move, which overwrites the place.
  Location from = LocationsOf(s.card->place);
  NoteWriteTo(s.card);
  s.card->cause = {reason, s.player, SummoningEffect(s), {}};
  Relocate(s.card, {s.to, LOCATION_MZONE, sequence, position});
  NoteWriteTo(s.card);
  // Its effects stay off while the summon can be negated; Succeed turns them on if it is face-up.
  s.card->status &= ~STATUS_EFFECT_ENABLED;
  RecordSummon(s, from);
  return true;
}

void RecordSummon(const Summoning& s, Location from) {
  Card card = s.card;
  NoteWriteTo(card);
  card->summon_type = s.type;
  card->summon_location = from;
  card->summon_player = s.player;
  // A list not marked unused belongs to an earlier summon. A monster summoned with 2 materials
  // keeps them and loses the mark; revived later with no new SetMaterial, it has 0.
  if (!card->materials_unused) card->materials.clear();
  card->materials_unused = false;
  for (Card material : card->materials) {
    NoteWriteTo(material);
    material->cause.card = card;
  }
}

// Calls `count` at most once. If one of two monsters is negated, the old oath rule counts 2, as it
// counts before the window, and otherwise 1 is counted.
Cards Attempt(const Cards& monsters, Player player, EventCode event, Effect by,
              void (*count)(const Cards&)) {
  const bool attempt_counts = game().Has(DUEL_CANNOT_SUMMON_OATH_OLD);
  if (attempt_counts) count(monsters);
  const Cards summoned = OfferNegation(monsters, player, event, by);
  if (!attempt_counts && !summoned.empty()) count(summoned);
  return summoned;
}

void Succeed(const Cards& monsters, Player player, EventCode success, Effect by) {
  Cards faceup;
  for (Card card : monsters) {
    // A face-down monster gets no event of its own and its effects stay off, but it is still in
    // the group that the success event names.
    if (!card.IsFaceup()) continue;
    NoteWriteTo(card);
    card->status |= STATUS_EFFECT_ENABLED;
    faceup.push_back(card);
  }
  game().NoteChange();
  // Must follow the status change above, which decides whose effects are on, and precede the
  // events.
  RefreshNegationAndGrants();
  if (success != EVENT_FLIP_SUMMON_SUCCESS) {
    for (Card card : monsters) RaiseMaterialEvents(card, by);
  }
  Event event{success, Group(monsters), player, 0, by, REASON_NONE, player};
  for (Card card : faceup) RaiseOn(card, event);
  Raise(event);
  FlushEvents();
}

void ListSummons(Player player, std::vector<Option>& into) {
  ListNormalSummons(player, into);
  ListSummonProcedures(player, into);
}

void PerformSummon(Player player, const Option& option) {
  // Lets the player back out until SelectForProcedure or PlaceGroup sets it to false.
  const ScopedValue own_choice(game().summons.cancelable, true);
  if (option.command == Command::SpecialSummon) {
    PerformSummonProcedure(player, option.effect, {});
  } else {
    bool set = option.command == Command::SetMonster;
    PerformNormalSummon(player, option.card, set, {.ignore_count = false});
  }
}

// Clears the records of both players, whoever's turn begins, so codes in summoned_once may be
// summoned again.
void RenewSummonsForTurn() {
  SummonState& summons = game().summons;
  summons.normal_summons = {};
  summons.additional_summon_made = {};
  summons.summoned_once = {};
  RenewActivitiesForTurn();
}

}  // namespace engine

using namespace engine;

bool Duel::IsSummonCancelable() { return game().summons.cancelable; }

// Only marks the cards; OfferNegation sorts them out once the window closes. Cards not being
// summoned are passed over, so outside a window this does nothing.
void Duel::NegateSummon(const Group& cards) {
  RequireMayAct("NegateSummon");
  for (Card card : cards) {
    if (!card->being_summoned || card->summon_negated) continue;
    NoteWriteTo(card);
    card->summon_negated = true;
    // PlaceOwnCard completes the procedure before the window opens. Left set, the status would
    // free the negated monster from its revive limit.
    card->status &= ~STATUS_PROC_COMPLETE;
    Log("The summon of ", card, " is negated");
  }
}
