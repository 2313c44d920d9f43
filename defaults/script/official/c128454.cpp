// You can banish this card from your Graveyard, then target 2 cards you control, each a Performapal
// or Magician card in your Pendulum Zone or a face-up Pendulum monster in your Monster Zone; return
// them to the hand. You can use this effect of this card's name only once per turn.
#include "families/performapal.h"

namespace c128454 {

constexpr Passcode id = 128454;

static bool returnable(Card c) {
  bool scale = c.IsLocation(LOCATION_PZONE) && c.IsSetCard({SET_PERFORMAPAL, SET_MAGICIAN});
  bool monster = c.IsLocation(LOCATION_MZONE) && c.IsFaceup() && c.IsType(TYPE_PENDULUM);
  return (scale || monster) && c.IsAbleToHand();
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND,
                                Own(call.tp, LOCATION_ONFIELD).Where(returnable), 2);
}

static void thop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.size() == 2) Duel::SendtoHand(targets, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL, SET_MAGICIAN}};
}

}  // namespace c128454
