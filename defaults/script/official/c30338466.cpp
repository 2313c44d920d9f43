// Activate 1 of these effects: target 1 BUJIN monster in your Graveyard; add it to your hand. Or
// target 1 of your banished BUJIN monsters; return it to the Graveyard.
#include "families/bujin.h"

namespace c30338466 {

constexpr Passcode id = 30338466;

static bool thfilter(Card c) { return bujin::IsMonster(c) && c.IsAbleToHand(); }

static bool tgtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TOGRAVE,
                                Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
                                  return c.IsFaceup() && bujin::IsMonster(c);
                                }));
}

static void tgop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoGrave(tc, REASON_EFFECT | REASON_RETURN);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .Register();

  Activation(c)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUJIN}}; }

}  // namespace c30338466
