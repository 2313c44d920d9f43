// Pendulum Effect: Amazoness monsters you control gain 100 ATK for each of their Levels. When your
// Amazoness monster battles: you can target 1 Amazoness Spell or Trap in your Graveyard; add it to
// the hand. Monster Effect: if this card in the Monster Zone is destroyed by battle or card effect:
// you can place it in your Pendulum Zone. If an Amazoness card is Special Summoned to your field
// while this card is in the Graveyard: you can place it in your Pendulum Zone. Each once per turn.
#include "families/amazoness.h"

namespace c24087580 {

constexpr Passcode id = 24087580;

static bool leveled(Effect, Card c) { return amazoness::IsMember(c) && c.HasLevel(); }
static int atkval(Effect, Card c) { return c.GetLevel() * 100; }

static bool thcon(const Call& call) {
  Card fighter = Duel::GetBattleMonster(call.tp);
  return fighter && amazoness::IsFaceup(fighter);
}

static bool thfilter(Card c) {
  return amazoness::IsMember(c) && c.IsSpellTrap() && c.IsAbleToHand();
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SendtoHand(tc, REASON_EFFECT);
}

static bool pzcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsFaceup();
}

static bool pztg(const Call& call) { return !call.IsProbe() || Duel::CheckPendulumZones(call.tp); }

static void pzop(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  Card c = step::RelatedSelf(call);
  if (c) Duel::MoveToField(c, call.tp, {.to = call.tp, .location = LOCATION_PZONE});
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  FieldEffect(c, LOCATION_PZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(leveled)
      .SetValue(atkval)
      .Register();

  OptionalTrigger(c, LOCATION_PZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(pzcon)
      .SetTarget(pztg)
      .SetOperation(pzop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(amazoness::SummonedOwnMember)
      .SetTarget(pztg)
      .SetOperation(pzop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AMAZONESS}};
}

}  // namespace c24087580
