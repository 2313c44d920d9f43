// 1 Plant Normal monster
// If a face-up Sunavalon Link monster you control leaves the field by a card effect: destroy this
// card. When an attack is declared involving this card while a Sunavalon Link monster points to it:
// you can halve the battle damage you take from that battle. If this card is destroyed by battle:
// you can end the Battle Phase.
#include "families/sunavalon.h"

namespace c28168762 {

constexpr Passcode id = 28168762;

static bool descon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousPosition(POS_FACEUP) && sunavalon::IsLink(c) &&
           c.GetPreviousControler() == tp && c.IsReason(REASON_EFFECT);
  });
}

static bool destg(const Call& call) {
  return call.IsProbe() || step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
}

static bool halfcon(const Call& call) {
  Card c = call.Handler();
  if (!c.IsFaceup() || !c.IsRelateToBattle() || !c.GetBattleTarget()) return false;
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where([c](Card link) {
    return sunavalon::IsLink(link) && link.GetLinkedGroup().IsContains(c);
  }));
}

static void halfop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CHANGE_BATTLE_DAMAGE, Side::You)
      .SetValue(HALF_DAMAGE)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
}

// Waits for the Damage Step to end, then ends the Battle Phase.
static void stop(const Call& call) {
  if (Duel::GetCurrentPhase() == PHASE_DAMAGE) return;
  step::EndBattlePhase(Duel::GetTurnPlayer());
  call.e.Reset();
}

static void stopop(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_ADJUST)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .SetOperation(stop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(
      c,
      {.filter = material::OfRace(RACE_PLANT) & material::OfType(TYPE_NORMAL), .min = 1, .max = 1});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroySelf)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(halfcon)
      .SetOperation(halfop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetOperation(stopop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUNAVALON}};
}

}  // namespace c28168762
