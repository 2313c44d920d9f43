// Activate only while you control a face-up Level 8 or higher Spellcaster: banish 1 other card on
// the field face-down. If this Set card is destroyed by your opponent: you can Special Summon the
// monster of passcode 30208479 or 40737112 from your Deck, ignoring its summoning conditions.
#include "families/chaos.h"

namespace c15256925 {

// Banishes another card on the field face-down, chosen when the effect resolves, and has a
// separate trigger that summons one of two named monsters from the Deck after destruction. Each
// half builds its candidates in one query function, used both to test whether activation is
// possible and to choose at resolution, so the two steps follow the same rules.
constexpr Passcode id = 15256925;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

// Tested for the activation only; activate does not ask again, so losing the Spellcaster
// afterwards does not stop the banishment. The level bound is inclusive: 8 passes, 7 does not.
static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_SPELLCASTER) && c.IsLevelAbove(8);
  }));
}

// The card is itself on the field while it resolves, so it must be excluded or it could be picked.
static Query banishable(const Call& call) {
  return Both(LOCATION_ONFIELD)
      .Where([](Card c) { return c.IsAbleToRemove(PLAYER_NONE, POS_FACEDOWN); })
      .Except(call.Handler());
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  // Nothing is targeted, so the whole candidate group is declared with a count of 1.
  Duel::SetOperationInfo(CATEGORY_REMOVE,
                         {.cards = Duel::GetMatchingGroup(banishable(call)), .count = 1});
  return true;
}

static void activate(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::Remove(card, POS_FACEDOWN, REASON_EFFECT);
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([e = call.e, tp = call.tp](Card c) {
    // The same options are passed here and to the summon in spop; without them here, a monster
    // whose own conditions forbid the summon would be filtered out before it could be offered.
    return c.IsCode({30208479, 40737112}) && c.IsCanBeSpecialSummoned(e, tp, kIgnoringConditions);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, summonable(call)); }

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
  if (monster) Duel::SpecialSummon(monster, call.tp, kIgnoringConditions);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_REMOVE)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition([](const Call& call) {
        return call.Handler().IsPreviousLocation(LOCATION_SZONE) && call.rp != call.tp;
      })
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15256925
