// Equip only to a Cyberse you control. It gains 300 ATK, is unaffected by the opponent's effects
// and, once per turn, is not destroyed by battle. If this face-up card is destroyed and sent to the
// Graveyard: you can make your Cyberse monsters indestructible by battle and by effects this turn.
#include "card_script.h"
#include "families/equip_protections.h"

namespace c30552375 {

constexpr Passcode id = 30552375;

static bool is_cyberse(Card c) { return c.IsFaceup() && c.IsRace(RACE_CYBERSE); }

static bool indcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && c.IsLocation(LOCATION_GRAVE);
}

static bool indtg(const Call& call) {
  return !call.IsProbe() ||
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(is_cyberse));
}

static void indop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(is_cyberse))) {
    step::Give(call.Handler(), monster, EFFECT_INDESTRUCTABLE_BATTLE, 1, RESETS_STANDARD_PHASE_END);
    step::Give(call.Handler(), monster, EFFECT_INDESTRUCTABLE_EFFECT, 1, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, {.side = Side::You, .filter = is_cyberse});
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(300).Register();
  EquipEffect(c, EFFECT_IMMUNE_EFFECT)
      .SetValue([](Effect e, Effect re) { return re.GetOwnerPlayer() != e.GetHandlerPlayer(); })
      .Register();
  EquipEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .SetCountLimit(1)
      .SetValue(equip_protections::ByBattle)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(indcon)
      .SetTarget(indtg)
      .SetOperation(indop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30552375
