// Equip only to a face-up monster. You can control only 1 card of this name. The equipped monster
// cannot be Tributed, nor used as Fusion, Synchro or Xyz material. If this card on your field is
// destroyed by your opponent's card effect and sent to the Graveyard: you can add 1 Duston monster
// from your Deck to your hand.
#include "card_script.h"
#include "families/duston.h"

namespace c24845628 {

constexpr Passcode id = 24845628;

static bool thcon(const Call& call) {
  return call.re && call.rp == call.Opponent() && duston::WasDestroyedFromYourField(call);
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  aux::AddEquipProcedure(c);

  EquipEffect(c, EFFECT_UNRELEASABLE_SUM)
      .SetValue(1)
      .RegisterWithClones({EFFECT_UNRELEASABLE_NONSUM});
  EquipEffect(c, EFFECT_CANNOT_BE_MATERIAL)
      .SetValue(aux::cannotmatfilter({SUMMON_TYPE_FUSION, SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_XYZ}))
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(duston::Search())
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DUSTON}};
}

}  // namespace c24845628
