// Once per turn, while this card is in face-up Defense Position, when your opponent Normal or
// Special Summons monsters in face-up Attack Position: you can change them to face-up Defense
// Position.
#include "card_script.h"

namespace c17243896 {

constexpr Passcode id = 17243896;

static bool posfilter(Card c, Player opponent) {
  return c.IsPosition(POS_FACEUP_ATTACK) && c.IsSummonPlayer(opponent) && c.IsCanChangePosition();
}

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again.
static bool poscon(const Call& call) {
  return call.Handler().IsPosition(POS_FACEUP_DEFENSE) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool postg(const Call& call) {
  Group summoned = step::KeptEventCards(call, call.eg);
  if (call.IsProbe()) {
    return summoned.IsExists([&call](Card c) { return posfilter(c, call.Opponent()); });
  }
  Duel::SetTargetCard(summoned);
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(call.eg));
  return true;
}

static void posop(const Call& call) {
  Group g = call.eg.Filter(
      [&call](Card c) { return posfilter(c, call.Opponent()) && c.IsRelateToEffect(call.e); });
  Duel::ChangePosition(g, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetCountLimit(1, 0, EFFECT_COUNT_CODE_SINGLE)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17243896
