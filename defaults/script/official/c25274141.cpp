// If the opponent controls more monsters than you: Special Summon 2 EARTH Machines from your Deck
// in Defense Position, 1 of Level 5 or higher and 1 of Level 4 or lower, with their effects
// negated. Only Machines can attack for you the turn you activate this. If this Set card is sent
// from the field to the Graveyard: you can add 1 Level 10 Machine from your Deck to your hand. Each
// once per turn by name.
#include "card_script.h"

namespace c25274141 {

constexpr Passcode id = 25274141;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool is_machine(Card c) { return c.IsRace(RACE_MACHINE); }

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) >
         Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE);
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_ATTACK) == 0;
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OATH)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card c) { return !is_machine(c); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
  return true;
}

static Group machines(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK)
          .Where([](Card c) { return is_machine(c) && c.IsAttribute(ATTRIBUTE_EARTH); })
          .Where(step::Summonable(call, kInDefense)));
}

static Pick large_and_small() {
  auto check = [](const Group& g) {
    return g.FilterCount([](Card c) { return c.IsLevelAbove(5); }) == 1 &&
           g.FilterCount([](Card c) { return c.IsLevelBelow(4); }) == 1;
  };
  return {.min = 2, .check = check, .hint = HINTMSG_SPSUMMON};
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonAtOnce(call.tp, 2) &&
           aux::CanSelectGroup(machines(call), large_and_small());
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
}

static void spop(const Call& call) {
  if (!step::CanSummonAtOnce(call.tp, 2)) return;
  Group pair = aux::SelectUnselectGroup(call.tp, machines(call), large_and_small());
  step::SummonTogether(call, pair, step::NegateOnArrival, kInDefense);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEDOWN);
}

static bool thfilter(Card c) { return c.GetLevel() == 10 && is_machine(c); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .Register();

  Duel::AddCustomActivityCounter(id, ACTIVITY_ATTACK, is_machine);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25274141
