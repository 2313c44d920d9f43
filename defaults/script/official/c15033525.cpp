// You can banish 3 other monsters from your field and Graveyard; Special Summon this card from your
// hand or Graveyard, then you cannot Special Summon for the rest of the turn. During your Main
// Phase 1: you can send all other monsters you control to the Graveyard; inflict 500 damage to your
// opponent for each monster sent. That effect once per turn.
#include "card_script.h"

namespace c15033525 {

constexpr Passcode id = 15033525;

static Query banishable(const Call& call) {
  bool room = Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
  Player tp = call.tp;
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE)
      .Where([room, tp](Card c) {
        return c.IsMonster() && aux::SpElimFilter(c) && (room || c.IsInMainMZone(tp));
      })
      .Except(call.Handler());
}

static void spop(const Call& call) {
  step::SummonSelf(call);
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 2));
}

static bool damcon(const Call&) { return Duel::GetCurrentPhase() == PHASE_MAIN1; }

static Query others(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Except(call.Handler());
}

static bool damcost(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(others(call));
  if (call.IsProbe()) {
    return !monsters.empty() &&
           monsters.FilterCount(&Card::IsAbleToGraveAsCost) == static_cast<int>(monsters.size());
  }
  Duel::SendtoGrave(monsters, REASON_COST);
  call.e.SetLabel(
      Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }));
  return true;
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 500 * call.e.GetLabel());
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::Banish(banishable, 3))
      .Does(action::SummonSelfIntoFreedZone())
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetCost(damcost)
      .SetTarget(damtg)
      .SetOperation(step::DamageTargetPlayer)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15033525
