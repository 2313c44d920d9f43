// Pendulum Effect: the Pendulum Summon of your Solfachord Pendulum monsters cannot be negated.
// Monster Effect: if this card is Normal or Special Summoned: you can target 1 Spell or Trap your
// opponent controls; return it to the hand. You can only use this effect of this card's name once
// per turn. While you have an even Pendulum Scale, you take no battle damage from battles involving
// your Solfachord Pendulum monsters.
#include "families/solfachord.h"

namespace c28115467 {

constexpr Passcode id = 28115467;

static bool guarded_summon(Effect, Card c) {
  return c.IsPendulumSummoned() && solfachord::IsPendulum(c);
}

static bool thfilter(Card c) { return c.IsSpellTrap() && c.IsAbleToHand(); }

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND,
                                Opposing(call.tp, LOCATION_ONFIELD).Where(thfilter));
}

static bool even_scale(Effect e) {
  return solfachord::HasScale(e.GetHandlerPlayer(), &Card::IsEvenScale);
}

static bool shielded(Effect, Card c) { return solfachord::IsPendulum(c); }

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  FieldEffect(c, LOCATION_PZONE, EFFECT_CANNOT_DISABLE_SPSUMMON)
      .SetProperty(EFFECT_FLAG_IGNORE_RANGE | EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(Side::You)
      .SetTarget(guarded_summon)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  FieldEffect(c, LOCATION_MZONE, EFFECT_AVOID_BATTLE_DAMAGE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(even_scale)
      .SetTarget(shielded)
      .SetValue(1)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SOLFACHORD}};
}

}  // namespace c28115467
