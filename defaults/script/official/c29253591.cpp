// Cannot be used as Synchro Material, except for the Synchro Summon of a Dragunity monster. For a
// Synchro Summon, you can treat this card as a Level 4 monster. While this card is equipped to a
// monster: you can Special Summon this card.
#include "card_script.h"
#include "families/dragunity.h"

namespace c29253591 {

constexpr Passcode id = 29253591;

static int synlevel(Effect e) { return (4 << 16) | e.GetHandler().GetLevel(); }

static bool spcon(Effect e) { return static_cast<bool>(e.GetHandler().GetEquipTarget()); }

static void initial_effect(Card c) {
  dragunity::AddSynchroMaterialLimit(c);

  SingleEffect(c, EFFECT_SYNCHRO_LEVEL).SetRange(LOCATION_MZONE).SetValue(synlevel).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c29253591
