// You can send this card to the Graveyard: Special Summon 2 Level 3 or lower Beasts from your Deck.
// If there are fewer than 2, show your Deck. Destroy them in the End Phase.
#include "families/goat.h"

namespace c504700179 {

constexpr Passcode id = 504700179;

static bool spfilter(Card c) { return c.IsLevelBelow(3) && c.IsRace(RACE_BEAST); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return goat::FreeZonesWithout(call.tp, call.Handler()) > 1 && !step::IsOneAtATime(call.tp);
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
}

static void spop(const Call& call) {
  if (step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp, 2)) return;
  Group beasts = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK).Where(spfilter).Where(step::Summonable(call)));
  if (beasts.size() < 2) {
    Duel::GoatConfirm(call.tp, LOCATION_DECK);
    return;
  }
  Card c = call.Handler();
  int fid = c.GetFieldID();
  Group summoned = step::Select(call.tp, HINTMSG_SPSUMMON, beasts, 2, 2);
  Duel::SpecialSummon(summoned, call.tp);
  for (Card monster : summoned) {
    monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = fid});
  }
  goat::DestroyMarkedInEndPhase(c, call.tp, id, summoned, fid);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700179
