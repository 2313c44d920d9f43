// 1 Tuner + 1 or more non-Tuners. If Special Summoned, once per turn: target 1 of your Level 4 or
// lower Psychics that is banished or in the Graveyard; Special Summon it, then you can raise its
// Level by 1. For the rest of the turn you can Special Summon only Psychics from the Extra Deck.
// This card can be used as a non-Tuner for a Synchro Summon.
#include "card_script.h"

namespace c16246535 {

constexpr Passcode id = 16246535;

static bool spfilter(Card c) { return c.IsFaceup() && c.IsLevelBelow(4) && c.IsRace(RACE_PSYCHIC); }

static bool sptg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where(spfilter);
  if (call.IsProbe())
    return (call.chkc || step::HasRoom(call.tp)) && step::TargetToSummon(call, monsters);
  step::TargetToSummon(call, monsters);
  Duel::SetPossibleOperationInfo(CATEGORY_LVCHANGE,
                                 {.cards = Duel::GetFirstTarget(), .count = 1, .param = 1});
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (step::SummonTarget(call) && step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    step::Give(c, Duel::GetFirstTarget(), EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
  auto forbidden = [](Card m) { return m.IsLocation(LOCATION_EXTRA) && !m.IsRace(RACE_PSYCHIC); };
  step::LockSpecialSummons(call, forbidden, aux::Stringid(id, 2));
  aux::addTempLizardCheck(c, call.tp, [](Card m) { return !m.IsOriginalRace(RACE_PSYCHIC); });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_NONTUNER).WhileIn(LOCATION_MZONE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16246535
