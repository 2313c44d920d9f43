// 1 Level 5 or higher EARTH monster + 1 Rock. If it is Fusion Summoned: you can Special Summon a
// Rock of another name from your hand or Graveyard. As a quick effect, target an EARTH monster you
// control and a card the opponent controls: return them to the hand. Each once per turn, and not
// both in one chain.
#include "card_script.h"

namespace c21861412 {

constexpr Passcode id = 21861412;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsLevelAbove(5) && c.IsAttribute(ATTRIBUTE_EARTH, as);
}

static bool fusion_summoned(Effect e) { return e.GetHandler().IsFusionSummoned(); }

static Query rocks(const Call& call) {
  Query cards = Own(call.tp, LOCATION_HAND | LOCATION_GRAVE);
  return step::GraveGuarded(
      call, cards.Where([](Card c) { return c.IsRace(RACE_ROCK) && !c.IsCode(id); }));
}

static bool thtg(const Call& call) {
  Query cards = Places(call.tp, LOCATION_MZONE, LOCATION_ONFIELD).Where([tp = call.tp](Card c) {
    return c.IsAbleToHand() &&
           ((c.IsFaceup() && c.IsAttribute(ATTRIBUTE_EARTH)) || !c.IsControler(tp));
  });
  return step::TargetOneOnEachSide(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, cards);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {matfilter, material::OfRace(RACE_ROCK)});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetCondition(fusion_summoned)
      .SetCost(Cost::HardOncePerChain(id))
      .Does(action::Summon(rocks, {}, action::Chosen::kForNoPlayer))
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::HardOncePerChain(id))
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c21861412
