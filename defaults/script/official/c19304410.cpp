// If you control a Tri-Brigade or Springans monster, except a card of this name: you can Special
// Summon this card from your hand. If this card is sent to the Graveyard: you can Special Summon in
// Defense Position 1 Tri-Brigade or Springans monster, CARD_ALBAZ, or a monster that names it, from
// your Graveyard, except a card of this name. You can use each effect of this card's name only once
// per turn.
#include "families/tri_brigade.h"

namespace c19304410 {

constexpr Passcode id = 19304410;

static bool is_kin(Card c) { return c.IsSetCard({SET_TRI_BRIGADE, SET_SPRINGANS}); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && is_kin(c) && !c.IsCode(id);
  }));
}

static bool is_revived(Card c) {
  return (is_kin(c) || c.IsCode(CARD_ALBAZ) || c.ListsCode(CARD_ALBAZ)) && !c.IsCode(id);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_GRAVE, is_revived), {.position = POS_FACEUP_DEFENSE}))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, CARD_ALBAZ},
          .listed_series = {SET_TRI_BRIGADE, SET_SPRINGANS}};
}

}  // namespace c19304410
