// You can Special Summon this card (from your hand) by banishing 2 Rock monsters from your
// Graveyard. During damage calculation, the ATK and DEF of an opponent's monster battling this
// card are halved. Once per turn, during your Standby Phase, banish 1 Rock monster from your
// Graveyard, or send this card to the Graveyard.
#include "card_script.h"

namespace c14258627 {

constexpr Passcode id = 14258627;

static bool filter(Card c) {
  return c.IsRace(RACE_ROCK) && c.IsAbleToRemoveAsCost() && aux::SpElimFilter(c, {.faceup = true});
}

static Query rocks(Player tp) { return Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where(filter); }

static bool spcon(const Call& call) {
  return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -2 &&
         Duel::GetMatchingGroupCount(rocks(call.tp).Except(call.c)) > 1;
}

// Only while both are still in the battle: either one back on the field as a new card, which the
// battle still names, battles nothing.
static bool adcon(Effect e) {
  Card c = e.GetHandler();
  return Duel::IsPhase(PHASE_DAMAGE_CAL) && c.IsRelateToBattle() && bool(c.GetBattleTarget());
}

static bool adtg(Effect e, Card c) {
  return c == e.GetHandler().GetBattleTarget() && c.IsRelateToBattle();
}
static int atkval(Effect, Card c) { return Half(c.GetAttack()); }
static int defval(Effect, Card c) { return Half(c.GetDefense()); }

static bool mtcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void mtop(const Call& call) {
  Card c = call.Handler();
  if (Duel::IsExistingMatchingCard(rocks(call.tp)) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    Group paid = step::Select(call.tp, HINTMSG_REMOVE, rocks(call.tp));
    Duel::Remove(paid, POS_FACEUP, REASON_COST);
  } else {
    Duel::SendtoGrave(c, REASON_RULE);
  }
}

static void initial_effect(Card c) {
  Price two = price::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, filter), {.min = 2}).If(spcon);
  PaidProcedure(c, LOCATION_HAND, two).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_SET_ATTACK_FINAL)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(adcon)
      .SetTarget(adtg)
      .SetValue(atkval)
      .Register();
  FieldEffect(c, LOCATION_MZONE, EFFECT_SET_DEFENSE_FINAL)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(adcon)
      .SetTarget(adtg)
      .SetValue(defval)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCountLimit(1)
      .SetCondition(mtcon)
      .SetOperation(mtop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14258627
