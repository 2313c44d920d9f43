// Tribute any number of Ice Barrier monsters; Special Summon that many Ice Barrier monsters of
// Level 4 or lower with different names from your Deck. You can activate this card only once per
// turn. Except the turn this card was sent to the Graveyard: you can banish it from your Graveyard,
// then target 1 Ice Barrier monster in your Graveyard or among your face-up banished cards; add it
// to your hand. You can use this effect only once per turn.
#include "families/ice_barrier.h"

namespace c17197110 {

constexpr Passcode id = 17197110;

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return ice_barrier::IsMonster(c) && c.IsLevelBelow(4) && summonable(c);
  });
}

// As many zones as Tributes once they have gone, and as many names among the candidates.
static GroupCheck tributes_check(Player tp, const Group& candidates) {
  int names = candidates.GetClassCount(&Card::GetCode);
  return [tp, names](const Group& tributes) {
    int count = tributes.size();
    bool room = Duel::GetMZoneCount(tp, tributes) >= count;
    return Verdict(room && names >= count, names < count);
  };
}

static TributeOptions tributes(const Call& call, const Group& candidates, int max) {
  return {.filter = ice_barrier::Is,
          .min = 1,
          .max = max,
          .check = tributes_check(call.tp, candidates)};
}

static bool sptg(const Call& call) {
  Group found = Duel::GetMatchingGroup(candidates(call));
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 0 && !found.empty() &&
           Duel::CheckReleaseGroupCost(call.tp, tributes(call, found, 99));
  }
  int max = step::IsOneAtATime(call.tp) ? 1 : found.size();
  Group paid = Duel::SelectReleaseGroupCost(call.tp, tributes(call, found, max));
  int count = Duel::Release(paid, REASON_COST);
  call.e.SetLabel(count);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(count, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  int count = call.e.GetLabel();
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (room <= 0) return;
  if (step::IsOneAtATime(call.tp)) room = 1;
  Group found = Duel::GetMatchingGroup(candidates(call));
  if (room < count || found.size() < count) return;
  Group chosen = aux::SelectUnselectGroup(
      call.tp, found,
      {.min = count, .max = count, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  if (!chosen.empty()) Duel::SpecialSummon(chosen, call.tp, {.position = POS_FACEUP});
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return ice_barrier::IsMonster(c) && (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup()) &&
           c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, returned(call));
  Group target = step::Target(call.tp, HINTMSG_ATOHAND, returned(call));
  Duel::SetOperationInfo(
      CATEGORY_TOHAND,
      {.cards = target, .count = 1, .player = call.tp, .param = LOCATION_GRAVE | LOCATION_REMOVED});
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ICE_BARRIER}};
}

}  // namespace c17197110
