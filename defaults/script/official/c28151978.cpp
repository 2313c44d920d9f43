// Pendulum Effect: you cannot Pendulum Summon monsters, except WIND monsters. This effect cannot be
// negated. You can discard 1 WIND monster; target 1 face-up WIND monster among your banished cards;
// add it to your hand. You can use this effect of this card's name only once per turn. Monster
// Effect: cannot be used as Synchro Material, except for the Synchro Summon of a WIND Dragon or
// Machine monster. If this card, summoned from the Extra Deck, is used as Synchro Material, banish
// it instead of sending it to the Graveyard.
#include "card_script.h"

namespace c28151978 {

constexpr Passcode id = 28151978;
constexpr EffectFlag kFixed = EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE;

static bool wind(Card c) { return c.IsMonster() && c.IsAttribute(ATTRIBUTE_WIND); }

static bool locked(Effect, Card c, Player, SummonType type) {
  return !c.IsAttribute(ATTRIBUTE_WIND) && (type & SUMMON_TYPE_PENDULUM) == SUMMON_TYPE_PENDULUM;
}

static bool thcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND).Where([](Card c) { return wind(c) && c.IsDiscardable(); }));
  }
  Duel::DiscardHand(call.tp, wind, 1, 1, REASON_COST | REASON_DISCARD);
  return true;
}

static bool thtg(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && wind(c) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, banished);
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static bool not_for(Effect, Card synchro) {
  if (!synchro) return false;
  return !(synchro.IsAttribute(ATTRIBUTE_WIND) && synchro.IsRace(RACE_DRAGON | RACE_MACHINE));
}

static bool redirect_con(Effect e) {
  Card c = e.GetHandler();
  return c.IsSummonLocation(LOCATION_EXTRA) && c.IsReason(REASON_MATERIAL) &&
         c.IsReason(REASON_SYNCHRO);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CANNOT_NEGATE)
      .SetTarget(locked)
      .Register();

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(kFixed)
      .SetValue(not_for)
      .Register();

  SingleEffect(c, EFFECT_TO_GRAVE_REDIRECT)
      .SetProperty(kFixed)
      .SetCondition(redirect_con)
      .SetValue(LOCATION_REMOVED)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28151978
