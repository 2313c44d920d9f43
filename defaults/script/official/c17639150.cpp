// Equip only to a Qli monster. It gains 300 ATK and cannot be destroyed by battle. It can be
// treated as 2 Tributes for the Tribute Summon of a Qli monster. If this card is sent from the
// field to the Graveyard: you can add 1 Qli monster from your Deck to your hand.
#include "families/qli.h"

namespace c17639150 {

constexpr Passcode id = 17639150;

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, qli::Is);

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(300).Register();
  EquipEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();
  EquipEffect(c, EFFECT_DOUBLE_TRIBUTE)
      .SetValue([](Effect, Card summoned) { return qli::Is(summoned); })
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, qli::IsMonster)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_QLI}}; }

}  // namespace c17639150
