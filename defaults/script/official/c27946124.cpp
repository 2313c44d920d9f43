// Activate this card only while you control a Sunavalon Link monster, by sending 1 card from your
// hand to the Graveyard. You cannot Special Summon monsters from the Extra Deck, except Plant
// monsters. Once per turn: you can Special Summon 1 Level 4 or lower Plant Normal monster from your
// Graveyard. Once per turn, during the End Phase of your opponent's turn: you can send this card to
// the Graveyard, then target 1 Continuous Trap in your Graveyard; Set it.
#include "families/sunavalon.h"

namespace c27946124 {

constexpr Passcode id = 27946124;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && sunavalon::IsLink(c);
  }));
}

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToGraveAsCost).Except(call.Handler()));
  }
  Duel::DiscardHand(call.tp, &Card::IsAbleToGraveAsCost, 1, 1, REASON_COST);
  return true;
}

static bool locked(Effect, Card c) { return c.IsLocation(LOCATION_EXTRA) && !c.IsRace(RACE_PLANT); }

static bool unmarked(Card c) { return !c.IsOriginalRace(RACE_PLANT); }

static bool revivable(Card c) { return sunavalon::IsPlantNormal(c) && c.IsLevelBelow(4); }

static bool sptg(const Call& call) {
  return step::FindToSummon(
      call, Own(call.tp, LOCATION_GRAVE).Where(revivable).Where(step::Summonable(call)));
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp)) return;
  Query revived = Own(call.tp, LOCATION_GRAVE)
                      .Where(aux::NecroValleyFilter(revivable))
                      .Where(step::Summonable(call));
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, revived);
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static bool setcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool settg(const Call& call) {
  Query traps = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsContinuousTrap() && c.IsSSetable(true);
  });
  // The zone that this card frees by its cost is enough: the probe asks for none.
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_TARGET, traps);
}

static void setop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0) Duel::SSet(call.tp, tc);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetCost(cost).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget(locked)
      .Register();
  aux::addContinuousLizardCheck(c, LOCATION_SZONE, unmarked);

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(setcon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUNAVALON}};
}

}  // namespace c27946124
