// During a Main Phase (quick): you can discard this card; Fusion Summon 1 Dragon or Spellcaster
// Fusion Monster from your Extra Deck, with other materials (once per turn by name). If this card
// is sent to the Graveyard as Fusion Material: you can Set 1 Dracotail Spell or Trap from your
// Deck (once per turn by name).
#include "card_script.h"

namespace c1498449 {

constexpr Passcode id = 1498449;

static bool fusfilter(Card c) { return c.IsRace(RACE_DRAGON | RACE_SPELLCASTER); }

static Verdict without_self(const Call& call, const Group& chosen, Card) {
  bool holds = chosen.IsContains(call.Handler());
  return {!holds, holds};
}

static const Fusion::Options& summon_options() {
  static const Fusion::Options options = {.fusfilter = fusfilter};
  return options;
}
// While the probe runs this card is still in the hand, but the cost will have discarded it.
static const Fusion::Options& probe_options() {
  static const Fusion::Options options = {.fusfilter = fusfilter, .check = without_self};
  return options;
}

static bool condition(const Call&) { return Duel::IsMainPhase(); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Fusion::SummonEffTG(probe_options())(call);
  return Fusion::SummonEffTG(summon_options())(call);
}

static bool setcon(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && (call.r & REASON_FUSION) == REASON_FUSION;
}

static Query settable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_DRACOTAIL) && c.IsSpellTrap() && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(settable(call));
}

static void setop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_SET, settable(call));
  if (card) Duel::SSet(call.tp, card);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_FUSION_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(target)
      .SetOperation(Fusion::SummonEffOP(summon_options()))
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRACOTAIL}};
}

}  // namespace c1498449
