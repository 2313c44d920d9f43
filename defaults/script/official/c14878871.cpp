// Once per turn by name: send this card to the Graveyard; Special Summon 2 Level 3 or lower Beasts
// from your Deck. Their effects are negated, and they are destroyed in the End Phase.
#include "card_script.h"

namespace c14878871 {

constexpr Passcode id = 14878871;

static Query beasts(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.IsLevelBelow(3) && c.IsRace(RACE_BEAST); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp, call.Handler()) > 1 &&
           !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
           Duel::IsExistingMatchingCard(beasts(call), 2);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void destroy(const Group& marked) { Duel::Destroy(marked, REASON_EFFECT); }

static void spop(const Call& call) {
  if (!step::CanSummonAtOnce(call.tp, 2)) return;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, beasts(call), 2);
  if (chosen.size() != 2) return;
  Card c = call.Handler();
  int mark = c.GetFieldID();
  for (Card beast : chosen) {
    if (!Duel::SpecialSummonStep(beast, call.tp)) continue;
    beast.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = mark});
    step::Give(c, beast, EFFECT_DISABLE, {});
    step::Give(c, beast, EFFECT_DISABLE_EFFECT, RESET_TURN_SET);
  }
  Duel::SpecialSummonComplete();
  aux::AtEndPhaseWhileMarked(c, call.tp, chosen, id, mark, destroy);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14878871
