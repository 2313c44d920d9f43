// Cannot be Special Summoned, except by its own effect. After this card attacks and is not
// destroyed by battle, destroy it. If this card on the field is destroyed and sent to the
// Graveyard: inflict 800 damage to your opponent. During your End Phase, while this card is in your
// Graveyard: you can banish 1 other Plant monster from your Monster Zone or Graveyard; Special
// Summon this card in Defense Position. You can only use this effect once per turn.
#include "card_script.h"

namespace c23558733 {

constexpr Passcode id = 23558733;

static bool selfdescon(const Call& call) {
  Card c = call.Handler();
  return Duel::GetAttacker() == c && !c.IsStatus(STATUS_BATTLE_DESTROYED);
}

static void selfdesop(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static bool damcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousControler(call.tp) && c.IsReason(REASON_DESTROY) &&
         c.IsPreviousLocation(LOCATION_ONFIELD);
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static Query banishable(const Call& call) {
  bool room = step::HasRoom(call.tp);
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Except(call.Handler()).Where([room](Card c) {
    return c.IsRace(RACE_PLANT) && aux::SpElimFilter(c, {.faceup = true}) &&
           (room || c.IsInMainMZone());
  });
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  Watcher(c, EVENT_BATTLED).SetCondition(selfdescon).SetOperation(selfdesop).Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(damcon)
      .Does(action::DamageOpponent(800))
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetCost(Cost::Banish(banishable))
      .Does(action::SummonSelfIntoFreedZone(
          {.ignore_conditions = true, .position = POS_FACEUP_DEFENSE}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23558733
