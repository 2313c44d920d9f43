// Once per turn, when a Spell/Trap effect is activated (Quick Effect): you can banish 1 Lightsworn
// monster from your hand or Graveyard, then target 1 face-up Spell/Trap on the field; destroy it.
// Once per turn, if you activate the effect of another Lightsworn monster: send the top 3 cards of
// your Deck to the Graveyard.
#include "families/lightsworn.h"

namespace c10071151 {

constexpr Passcode id = 10071151;

static bool descon(const Call& call) { return call.re.IsSpellTrapEffect(); }

static bool banished(Card c) {
  return lightsworn::IsMonster(c) &&
         (c.IsLocation(LOCATION_HAND) || aux::SpElimFilter(c, {.faceup = true}));
}

static bool faceup_spell(Card c) { return c.IsFaceup() && c.IsSpellTrap(); }

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Both(LOCATION_ONFIELD).Where(faceup_spell));
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetCost(Cost::Banish(Yours(LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE, banished)))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
  lightsworn::AddChainingMill(c, aux::Stringid(id, 1), 3);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c10071151
