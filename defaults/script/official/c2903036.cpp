// Tribute 1 monster: Special Summon 1 Level 7 monster that can be Normal Summoned from your hand.
// It cannot attack this turn.
#include "families/paid_summoning_spells.h"

namespace c2903036 {

constexpr Passcode id = 2903036;

static bool filter(Card c) { return c.GetLevel() == 7 && c.IsSummonableCard(); }

static bool cost(const Call& call) { return aux::TributeFreeingAZone(call); }

static bool target(const Call& call) {
  return paid_summoning_spells::DeclareFromHand(call, filter);
}

static void activate(const Call& call) {
  // Room is checked again at resolution because the field can change after activation; with no
  // free zone, no choice is offered.
  if (!step::HasRoom(call.tp)) return;
  Query monsters = Own(call.tp, LOCATION_HAND).Where(filter).Where(step::Summonable(call));
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters);
  // Summoning in steps lets the attack ban be attached before the summon is completed below.
  if (tc && Duel::SpecialSummonStep(tc, call.tp)) {
    Effect no_attack = SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
                           .SetDescription(aux::SystemString(3206))
                           .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                           .SetReset(RESETS_STANDARD_PHASE_END);
    // Forced registration applies the ban even to a monster that is unaffected by card effects.
    tc.RegisterEffect(no_attack, /*forced=*/true);
  }
  // This stays outside the branch, closing a step begun above and doing no harm when nothing was
  // picked.
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2903036
