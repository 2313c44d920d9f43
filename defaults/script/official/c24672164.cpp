// 1 Melodious Maestra monster + 1+ Melodious monsters. Gains 300 ATK for each material used for its
// summon. It can make a second attack during each Battle Phase. If this Fusion Summoned card is
// sent from the Monster Zone to the Graveyard: you can target 1 Melodious monster in your
// Graveyard; add it to your hand.
#include "families/melodious.h"

namespace c24672164 {

constexpr Passcode id = 24672164;

static void matcheck(Effect e, Card c) {
  int gain = c.GetMaterialCount() * 300;
  step::Give(e.GetHandler(), c, EFFECT_UPDATE_ATTACK, gain,
             RESET_EVENT | (RESETS_STANDARD_DISABLE & ~RESET_TOFIELD));
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsFusionSummoned();
}

static bool thtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && melodious::Is(c) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, monsters);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixRep(c, material::OfArchetype(SET_MELODIOUS), 1, 99,
                        {material::OfArchetype(SET_MELODIOUS_MAESTRA)});

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();
  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_MELODIOUS, SET_MELODIOUS_MAESTRA},
          .material_setcode = {SET_MELODIOUS}};
}

}  // namespace c24672164
