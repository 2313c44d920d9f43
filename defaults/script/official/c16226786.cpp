// FLIP: target 1 monster the opponent controls; destroy it. When sent from the hand to the
// Graveyard: target 1 Flip monster of another name in your Graveyard; add it to the hand.
#include "card_script.h"
#include "families/flip_cycle.h"

namespace c16226786 {

constexpr Passcode id = 16226786;

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsControler(call.Opponent())) Duel::Destroy(tc, REASON_EFFECT);
}

static bool thcon(Effect e) { return e.GetHandler().IsPreviousLocation(LOCATION_HAND); }

static bool thfilter(Card c) { return c.IsMonster() && c.IsType(TYPE_FLIP) && !c.IsCode(id); }

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Forced(action::DestroyTarget(Theirs(LOCATION_MZONE))))
      .SetOperation(desop)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(thcon)
      .Does(action::Forced(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c16226786
