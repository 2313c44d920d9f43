// When a face-up Destiny HERO monster you control is sent to the Graveyard by your opponent's card
// effect: Special Summon as many Destiny HERO monsters as possible that were destroyed and sent to
// either Graveyard this turn.
#include "families/hero.h"

namespace c15294090 {

constexpr Passcode id = 15294090;

// The monsters are kept as they reach the Graveyard: one that has moved on since (banished from
// there by an earlier link's cost, say) still counts as it was sent there.
static bool sent_destiny(Card c, Player tp) {
  return c.IsPreviousSetCard(SET_DESTINY_HERO) && c.IsPreviousPosition(POS_FACEUP) &&
         c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp);
}

static bool condition(const Call& call) {
  return (call.r & REASON_EFFECT) && call.rp != call.tp && step::CountKeptEventCards(call) > 0;
}

static Group eligible(const Call& call) {
  return Duel::GetMatchingGroup(
      Both(LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
        return c.IsReason(REASON_DESTROY) && c.GetTurnID() == Duel::GetTurnCount() &&
               c.IsSetCard(SET_DESTINY_HERO) && summonable(c);
      }));
}

static bool target(const Call& call) {
  Group monsters = eligible(call);
  if (call.IsProbe()) {
    return !monsters.empty() && Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= monsters.size();
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(monsters));
  return true;
}

static void activate(const Call& call) {
  Group monsters = eligible(call);
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (zones <= 0 || zones < monsters.size() ||
      (monsters.size() > 1 && step::IsOneAtATime(call.tp))) {
    return;
  }
  if (!monsters.empty()) Duel::SpecialSummon(monsters, call.tp);
}

static void initial_effect(Card c) {
  Effect revival = Activation(c, EVENT_TO_GRAVE)
                       .SetCategory(CATEGORY_SPECIAL_SUMMON)
                       .SetCondition(condition)
                       .SetTarget(target)
                       .SetOperation(activate)
                       .Register();
  step::KeepEventCardsFor(revival, sent_destiny);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DESTINY_HERO}};
}

}  // namespace c15294090
