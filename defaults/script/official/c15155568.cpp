// Activate only while you control a face-up Fusion Monster that lists CARD_BUSTER_BLADER as
// material: banish all monsters your opponent controls. When a card or effect is activated that
// targets a face-up BUSTER_BLADER monster you control: you can banish this card from your
// Graveyard; negate that effect, and if you do, destroy that card.
#include "card_script.h"

namespace c15155568 {

constexpr Passcode id = 15155568;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_FUSION) && c.ListsCodeAsMaterial(CARD_BUSTER_BLADER);
  }));
}

static bool negcon(const Call& call) {
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  Player tp = call.tp;
  return targets.IsExists([tp](Card c) {
    return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsControler(tp) &&
           c.IsSetCard(SET_BUSTER_BLADER);
  }) && Duel::IsChainDisablable(call.ev);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::BanishAll(Theirs(LOCATION_MZONE)))
      .SetCondition(condition)
      .Register();

  Quick(c, LOCATION_GRAVE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::NegateEffectAndDestroy())
      .SetCondition(negcon)
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUSTER_BLADER}};
}

}  // namespace c15155568
