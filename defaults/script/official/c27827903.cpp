// Once per turn, when you Normal Summon another monster that shares an Attribute with this card:
// you can target 1 card your opponent controls; destroy it.
#include "card_script.h"

namespace c27827903 {

constexpr Passcode id = 27827903;

static bool descon(const Call& call) {
  Card c = call.Handler();
  Card summoned = call.eg.GetFirst();
  return summoned != c && summoned.IsControler(c.GetControler()) &&
         summoned.IsAttribute(c.GetAttribute());
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(descon)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27827903
