// 2 Level 8 Dragons. Cannot attack directly unless it has a Normal Monster as material. If Xyz
// Summoned: negate the effects of all face-up cards the opponent controls. Detach 1 material and
// target your Normal Monster that is in the Graveyard or banished: Special Summon it, and it gains
// 1000 ATK. Each once per turn by name.
#include "card_script.h"

namespace c16699558 {

constexpr Passcode id = 16699558;

static bool is_normal(Card c) { return c.IsType(TYPE_NORMAL); }
static bool dircon(Effect e) { return !e.GetHandler().GetOverlayGroup().IsExists(is_normal); }

static bool negcon(const Call& call) { return call.Handler().IsXyzSummoned(); }

static Query negatable(Player tp) {
  return Opposing(tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(negatable(call.tp));
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(Duel::GetMatchingGroup(negatable(call.tp))));
  return true;
}

static void negop(const Call& call) {
  for (Card card : Duel::GetMatchingGroup(negatable(call.tp))) {
    card.NegateEffects(call.Handler(), RESET_NONE, /*spells_and_traps=*/true);
  }
}

static void spop(const Call& call) {
  if (!step::SummonTarget(call)) return;
  Duel::GetFirstTarget().UpdateAttack(1000, RESET_EVENT | RESETS_STANDARD, call.Handler());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_DRAGON), .level = 8, .count = 2});

  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK).SetCondition(dircon).Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::SummonTarget(
          Yours(LOCATION_GRAVE | LOCATION_REMOVED, aux::FaceupFilter(is_normal))))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16699558
