// 2 Memento monsters. A monster destroyed by battle with a Memento monster you control is banished.
// If this card is Fusion Summoned: you can destroy 1 Memento monster in your hand or face-up on
// your field, and if you do, add up to 2 Memento monsters with different names from your Deck to
// your hand. If this Fusion Summoned card is destroyed: you can Special Summon 1 Level 6 or lower
// Memento monster from your Graveyard. You can use each effect of this card's name only once per
// turn.
#include "families/memento.h"

namespace c19181420 {

constexpr Passcode id = 19181420;

static Query destroyed(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
    return memento::IsMonster(c) && (c.IsLocation(LOCATION_HAND) || c.IsFaceup());
  });
}

static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return memento::IsMonster(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(destroyed(call.tp)) &&
           Duel::IsExistingMatchingCard(searched(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  if (!memento::DestroyOwn(call, destroyed(call.tp))) return;
  Group pool = Duel::GetMatchingGroup(searched(call.tp));
  if (pool.empty()) return;
  Group cards = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 1, .max = 2, .check = aux::dncheck, .hint = HINTMSG_ATOHAND});
  if (!cards.empty()) step::AddToHand(call.tp, cards);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsFusionSummoned();
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return memento::IsMonster(c) && c.IsLevelBelow(6) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, revived(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, revived(call)); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_MEMENTO), 2);

  FieldEffect(c, LOCATION_MZONE, EFFECT_BATTLE_DESTROY_REDIRECT)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(memento::IsMonster))
      .SetValue(LOCATION_REMOVED)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return call.Handler().IsFusionSummoned(); })
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MEMENTO}};
}

}  // namespace c19181420
