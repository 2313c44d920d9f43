// If this card is Normal Summoned: you can target 1 face-up ZW card in your Spell & Trap Zone;
// Special Summon it in Defense Position. You can target 1 Utopia monster you control; equip this
// card from your hand to it. If the monster equipped with this card destroys an opponent's monster
// by battle and sends it to the Graveyard: you can target 1 ZW monster in your Graveyard; add it to
// your hand.
#include "families/zw.h"

namespace c12927849 {

constexpr Passcode id = 12927849;

static bool thcon(const Call& call) {
  Card beaten = zw::BeatenByEquippedMonster(call);
  return beaten && beaten.IsLocation(LOCATION_GRAVE) && beaten.IsMonster();
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_ZW) && c.IsMonster() && c.IsAbleToHand();
  });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(
          Yours(LOCATION_SZONE, [](Card c) { return c.IsFaceup() && c.IsSetCard(SET_ZW); }),
          {.position = POS_FACEUP_DEFENSE}))
      .Register();

  zw::AddSelfEquip(c, {.description = aux::Stringid(id, 1), .range = LOCATION_HAND});

  OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .Does(action::AddTargetToHand(returned))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ZW, SET_UTOPIA}};
}

}  // namespace c12927849
