// 2 monsters. If cards that you control would be destroyed by battle or card effect, you can
// destroy 1 of your monsters that this card points to instead.
#include "card_script.h"

namespace c22862454 {

constexpr Passcode id = 22862454;
static bool repval(Effect e, Card c) {
  return c.IsControler(e.GetHandlerPlayer()) && c.IsOnField() &&
         c.IsReason(REASON_BATTLE | REASON_EFFECT) && !c.IsReason(REASON_REPLACE);
}

static bool reptg(const Call& call) {
  Group substitutes = call.Handler().GetLinkedGroup().Filter([&](Card c) {
    return c.IsControler(call.tp) && c.IsDestructable(call.e) &&
           !c.IsStatus(STATUS_DESTROY_CONFIRMED | STATUS_BATTLE_DESTROYED);
  });
  if (call.IsProbe()) {
    return call.eg.IsExists([&](Card c) { return repval(call.e, c); }) && !substitutes.empty();
  }
  if (!step::PickSubstitute(call, substitutes)) return false;
  Duel::HintSelection(call.e.GetLabelObject<Card>());
  return true;
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.min = 2, .max = 2});
  c.EnableReviveLimit();

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(step::DestroySubstitute)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22862454
