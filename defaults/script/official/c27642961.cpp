// In your third End Phase after this card's activation (counting that of the turn you activated
// it), destroy this card. If a Spyral monster you control destroys a card by battle, or by its own
// effect, you can draw 1 card. You can banish this card from your Graveyard: Special Summon 1
// Spyral card from your hand.
#include "families/spyral.h"

namespace c27642961 {

constexpr Passcode id = 27642961;

static bool in_own_turn(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void countdown(const Call& call) {
  Card c = call.Handler();
  int passed = c.GetTurnCounter() + 1;
  c.SetTurnCounter(passed);
  if (passed == 3) Duel::Destroy(c, REASON_EFFECT);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  c.SetTurnCounter(0);
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetCondition(in_own_turn)
      .SetOperation(countdown)
      .SetReset(RESETS_STANDARD_PHASE_END | RESET_SELF_TURN, 3)
      .Register();
  return true;
}

static bool drcon(const Call& call) {
  Card first = call.eg.GetFirst();
  if (!first) return false;
  if (first.IsReason(REASON_BATTLE)) {
    Card rc = first.GetReasonCard();
    return rc && spyral::Is(rc) && rc.IsControler(call.tp) && rc.IsRelateToBattle();
  }
  if (!call.re) return false;
  bool from_field = call.eg.IsExists(
      [](Card c) { return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_EFFECT); });
  Card rc = call.re.GetHandler();
  return from_field && spyral::Is(rc) && rc.IsControler(call.tp) && call.re.IsMonsterEffect();
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(spyral::Is).Where(step::Summonable(call));
}

static void initial_effect(Card c) {
  Activation(c).SetTarget(target).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation([](const Call&) { step::DrawTargetPlayer(); })
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::SelfBanish)
      .Does(action::Summon(summoned))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPYRAL}};
}

}  // namespace c27642961
