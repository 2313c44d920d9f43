// Equip only to a Vylon monster. It cannot be targeted by your opponent's Trap Cards or monster
// effects. If this face-up card on the field is sent to the Graveyard: you can add 1 Vylon Spell
// from your Deck to your hand.
#include "families/vylon.h"

namespace c1644289 {

constexpr Passcode id = 1644289;

static bool tgval(Effect e, Effect re, Player rp) {
  return rp != e.GetHandlerPlayer() && re.IsActiveType(TYPE_TRAP | TYPE_MONSTER);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static bool searched(Card t) { return vylon::Is(t) && t.IsSpell(); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, vylon::Is);

  EquipEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(tgval)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(thcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VYLON}}; }

}  // namespace c1644289
