// 1 Tuner + 1 or more non-Tuner monsters. Inflicts piercing battle damage. If this card is Special
// Summoned: you can banish every Insect monster from your Graveyard; your opponent's face-up
// monsters lose 500 ATK and DEF for each of your banished Insect monsters. If this Synchro Summoned
// card is destroyed by your opponent: you can Special Summon 3 of your banished Insect monsters of
// Level 11 or lower.
#include "families/battlewasp.h"

namespace c26443791 {

constexpr Passcode id = 26443791;

static Group payment(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return battlewasp::IsInsect(c) && aux::SpElimFilter(c, {.faceup = true});
  }));
}

static bool atkcost(const Call& call) {
  Group insects = payment(call);
  if (call.IsProbe()) {
    return !insects.empty() && !insects.IsExists([](Card c) { return !c.IsAbleToRemoveAsCost(); });
  }
  Duel::Remove(insects, POS_FACEUP, REASON_COST);
  return true;
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  }
  return true;
}

static void atkop(const Call& call) {
  int insects = Duel::GetMatchingGroupCount(battlewasp::BanishedInsects(call.tp));
  Card c = call.Handler();
  for (Card monster :
       Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup))) {
    step::Give(c, monster, EFFECT_UPDATE_ATTACK, -500 * insects);
    step::Give(c, monster, EFFECT_UPDATE_DEFENSE, -500 * insects);
  }
}

static bool spcon(const Call& call) {
  return call.rp == call.Opponent() && call.Handler().IsSynchroSummoned();
}

static Query revivable(const Call& call) {
  return battlewasp::BanishedInsects(call.tp)
      .Where([](Card c) { return c.IsLevelBelow(11); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 2 && !step::IsOneAtATime(call.tp) &&
           Duel::IsExistingMatchingCard(revivable(call), 3);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(3, PLAYER_0, LOCATION_REMOVED));
  return true;
}

static void spop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 3 || step::IsOneAtATime(call.tp)) return;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, revivable(call), 3);
  if (!chosen.empty()) Duel::SpecialSummon(chosen, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  SingleEffect(c, EFFECT_PIERCE).Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26443791
