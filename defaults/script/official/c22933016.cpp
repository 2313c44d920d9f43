// Target 1 Ignister monster in your Graveyard; Special Summon it. For the rest of this turn you can
// Special Summon only Cyberse monsters. When an attack is declared on a monster: you can banish
// this card from your Graveyard and 1 card from your hand, then target 1 AI Spell or Trap, except
// one of this card's name, in your Graveyard or among your banished cards; add it to your hand.
// You can use each effect of this card's name once per turn.
#include "families/ignister.h"

namespace c22933016 {

constexpr Passcode id = 22933016;

static void activate(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp);
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_CYBERSE); }, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
}

static bool thcon(const Call&) { return static_cast<bool>(Duel::GetAttackTarget()); }

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return c.IsSetCard(SET_AI) && c.IsSpellTrap() &&
           (c.IsFaceup() || c.IsLocation(LOCATION_GRAVE)) && !c.IsCode(id);
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, ignister::Is)))
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::ReturnTargetToHand(returned))
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetCost(Cost::AND({Cost::SelfBanish, Cost::Banish(Yours(LOCATION_HAND))}))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_IGNISTER, SET_AI}};
}

}  // namespace c22933016
