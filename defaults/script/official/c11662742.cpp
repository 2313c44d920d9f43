// It cannot be destroyed by battle. Once per chain, when you take battle or effect damage: destroy
// this card. It counts as 2 Tributes for the Tribute Summon of a LIGHT Fairy monster.
#include "card_script.h"

namespace c11662742 {

constexpr Passcode id = 11662742;

static bool descon(const Call& call) {
  return call.ep == call.tp && (call.r & (REASON_BATTLE | REASON_EFFECT));
}

static void desop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::Destroy(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, 0, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(descon)
      .Does(action::DestroySelf())
      .SetOperation(desop)
      .Register();

  SingleEffect(c, EFFECT_DOUBLE_TRIBUTE)
      .SetValue([](Effect, Card summoned) {
        return summoned.IsAttribute(ATTRIBUTE_LIGHT) && summoned.IsRace(RACE_FAIRY);
      })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11662742
