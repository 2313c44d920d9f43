#include "adjust.h"

#include <algorithm>

#include "control.h"
#include "equips.h"
#include "game.h"
#include "log.h"
#include "piles.h"
#include "positions.h"
#include "trap_monsters.h"
#include "winning.h"

namespace engine {
namespace {

constexpr int kMostAdjustments = 200;

// A cheap test that rules out the effects of cards that are still in the Deck or hand.
bool MayApplyOnField(Code code) {
  return std::ranges::any_of(game().index[code], [](Effect effect) {
    return !effect->bearer || (effect->bearer->place.location & LOCATION_ONFIELD) ||
           !(effect->type & EFFECT_TYPE_SINGLE);
  });
}

// Where only one Field Spell may be active, both players have one active: the newer one destroys
// the other.
bool IsFieldSpellOutnumbered() {
  if (!game().Has(DUEL_1_FIELD)) return false;
  auto active = [](Card c) { return c && c.IsFaceup() && c.IsStatus(STATUS_EFFECT_ENABLED); };
  return active(Slot(PLAYER_0, LOCATION_SZONE, kFieldZone)) &&
         active(Slot(PLAYER_1, LOCATION_SZONE, kFieldZone));
}

bool EnforceOneField() {
  if (!IsFieldSpellOutnumbered()) return false;
  Card a = Slot(PLAYER_0, LOCATION_SZONE, kFieldZone),
       b = Slot(PLAYER_1, LOCATION_SZONE, kFieldZone);
  return Duel::Destroy(a->field_id < b->field_id ? a : b, REASON_RULE) > 0;
}

// For EFFECT_SELF_DESTROY or EFFECT_SELF_TOGRAVE. All that are due go, each by its own effect.
bool RemoveSelves(EffectCode code) {
  if (!MayApplyOnField(code)) return false;
  std::vector<std::pair<Card, Effect>> due;
  for (Card card : FieldCards()) {
    if (!card.IsFaceup() || card.IsStatus(STATUS_BATTLE_DESTROYED)) continue;
    if (Effect effect = FirstEffectOn(card, code)) due.emplace_back(card, effect);
  }
  int removed = 0;
  for (auto [card, effect] : due) {
    if (!card.IsOnField()) continue;
    Acting acting(effect, effect.GetHandlerPlayer());
    removed += code == EFFECT_SELF_DESTROY ? Duel::Destroy(card, REASON_EFFECT)
                                           : Duel::SendtoGrave(card, REASON_EFFECT);
  }
  return removed > 0;
}

// A card that lies face-up in a Deck is seen when it comes to the top.
void ShowReversedDeckTops() {
  if (!(game().global_flags & GLOBALFLAG_DECK_REVERSE_CHECK)) return;
  for (Player player : BOTH_PLAYERS) {
    const Cards& deck = game().players[player].deck;
    Card top = !deck.empty() && deck.back().IsFaceup() ? deck.back() : Card();
    if (std::exchange(game().adjust.shown_deck_top[player], top) == top || !top) continue;
    Log(top, " lies face-up on the Deck of ", player);
    for (Player viewer : BOTH_PLAYERS) game().observer.Shown(viewer, top);
  }
}

bool EnforceOneRule() {
  return RefreshNegationAndGrants() || EnforceEquips() || EnforceControl() ||
         ReturnNegatedTrapMonsters() || EnforceOneField() || EnforceUniqueness() ||
         RemoveSelves(EFFECT_SELF_DESTROY) ||
         ((game().global_flags & GLOBALFLAG_SELF_TOGRAVE) && RemoveSelves(EFFECT_SELF_TOGRAVE)) ||
         EnforcePositions();
}

// Whether every rule would return at once, asking no script, if it were applied now. What each
// reads to tell changes only with a move, a turn, an effect listed or unlisted or a write that
// advances one of the negation refresh's counts, so that the answer holds while they stay the
// same: the negation refresh is at rest, no grant is listed or held, the equip rule and the
// control rule are at rest, no Trap Monster can be negated back, no two Field Spells are active
// where only one may be, no card of a rule of uniqueness stands, no self-destruction may apply on
// the field and no position is forced.
bool RulesAreQuiet(const Game& duel) {
  const EffectIndex& index = duel.index;
  const AdjustState& state = duel.adjust;
  return duel.negation.at_rest == RestCountsNow() && duel.grants.empty() &&
         index[kGrantEffects].empty() && duel.equip_steps.empty() &&
         state.equips_settled_at == duel.Changes() &&
         state.equips_settled_with == state.equip_changes && index[EFFECT_SET_CONTROL].empty() &&
         state.control_settled_at == state.monster_changes &&
         index[EFFECT_DISABLE_TRAPMONSTER].empty() && !IsFieldSpellOutnumbered() &&
         !AnyUniquenessStands() && !MayApplyOnField(EFFECT_SELF_DESTROY) &&
         !MayApplyOnField(EFFECT_SELF_TOGRAVE) && index[EFFECT_SET_POSITION].empty();
}

bool AreRulesAtRest() { return game().adjust.rules_at_rest == RestCountsNow(); }

void Settle() {
  for (int round = 0; round < kMostAdjustments; ++round) {
    CheckWinner();
    if (HasEnded()) return;
    if (AreRulesAtRest()) return ShowReversedDeckTops();
    if (!EnforceOneRule()) {
      Game& duel = game();
      if (RulesAreQuiet(duel)) duel.adjust.rules_at_rest = duel.negation.at_rest;
      return ShowReversedDeckTops();
    }
  }
  throw EndlessLoop{"the rules of the field"};
}

// EVENT_ADJUST bypasses the event queue, so that it never counts as the last thing that happened.
bool RunAdjustEffects() {
  if (game().index[EVENT_ADJUST].empty()) return false;
  bool ran = false;
  for (Effect effect : ContinuousEffects(EVENT_ADJUST)) {
    Player player = effect.GetHandlerPlayer();
    if (effect->deleted || !IsInRange(effect) || !effect.CheckCountLimit(player)) continue;
    Call call = CallFor(effect, player, {.code = EVENT_ADJUST});
    if (!Passes(effect->condition, call)) continue;
    effect.UseCountLimit(player);
    Perform(effect->operation, call);
    ran = true;
  }
  return ran;
}

// The rules act, not the effect that was running, and its operated cards are left as they were.
class AdjustingScope {
 public:
  AdjustingScope() { game().adjust.adjusting = true; }
  ~AdjustingScope() {
    game().adjust.adjusting = false;
    // Most adjustments leave the group itself in place, and it needs no handing back.
    Group& operated = game().moves.operated;
    if (&operated.cards() != &operated_.cards()) operated = operated_;
  }

 private:
  Acting rule_{{}, PLAYER_NONE};
  Group operated_ = game().moves.operated;
};

// The rules applied, and EVENT_ADJUST run, until nothing more follows. Out of line, so that an
// adjustment with the rules at rest sets up nothing.
[[gnu::noinline]] void AdjustAll(AdjustState& state) {
  AdjustingScope scope;
  Settle();
  for (int round = 0; round < kMostAdjustments && !HasEnded(); ++round) {
    state.adjust_again = false;
    if (!RunAdjustEffects()) return;
    Settle();
    if (!state.adjust_again) return;
  }
  if (HasEnded()) return;
  throw EndlessLoop{"EVENT_ADJUST"};
}

}  // namespace

void Adjust() {
  Game& duel = game();
  AdjustState& state = duel.adjust;
  if (state.adjusting || HasEnded()) return;
  // With the rules at rest and nothing listed to run on EVENT_ADJUST, only the winner is left to
  // be found.
  if (AreRulesAtRest() && duel.index[EVENT_ADJUST].empty() &&
      !(duel.global_flags & GLOBALFLAG_DECK_REVERSE_CHECK)) {
    return CheckWinner();
  }
  AdjustAll(state);
}

}  // namespace engine

using namespace engine;

// Asked for right after a change that is noted nowhere else, as a resolved activation enabling its
// card, so it looks at every card.
void Duel::AdjustInstantly(Card) {
  ForgetNegationAtRest();
  for (int round = 0; round < kMostAdjustments; ++round) {
    if (!RefreshNegationAndGrants()) return StopHinderedAttack();
  }
  throw EndlessLoop{"AdjustInstantly"};
}

void Duel::Readjust() {
  RequireMayAct("Readjust");
  game().adjust.adjust_again = true;
  Adjust();
  UnwindIfEnded();
}
