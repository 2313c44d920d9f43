// If this card is Normal Summoned: you can target 1 of your face-up banished "Floowandereeze"
// cards; add it to your hand, then you can Normal Summon 1 Winged Beast monster. If this face-up
// card would leave the field, banish it instead. If you Normal Summon a Winged Beast monster while
// this card is banished: you can add this card to your hand. For each effect, you cannot Special
// Summon for the rest of this turn, nor use it after a Special Summon. Each once per turn by name.
#include "families/floowandereeze.h"

namespace c17827173 {

constexpr Passcode id = 17827173;

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_FLOOWANDEREEZE) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, returnable(call));
  Group target = step::Target(call.tp, HINTMSG_ATOHAND, returnable(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, {.cards = target, .count = 1, .param = LOCATION_REMOVED});
  return true;
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::SendtoHand(tc, REASON_EFFECT);
  if (!tc.IsLocation(LOCATION_HAND)) return;
  floowandereeze::OfferWingedBeastSummon(call, id);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(floowandereeze::NoSpecialSummonCost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  floowandereeze::AddBanishRedirect(c);
  floowandereeze::AddReturnFromBanishment(c, id);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FLOOWANDEREEZE}};
}

}  // namespace c17827173
