// Banish face-down every card you can from your hand, field and Graveyard: Special Summon up to 3
// of the named Dragon from your Deck. You cannot Summon other monsters the turn you activate this,
// nor activate it once you have.
#include "card_script.h"

namespace c29432790 {

// Banishes the player's cards face-down and then summons up to three copies of one named monster
// from the Deck. Custom counters watch the player's summons so that cost can refuse activation
// after a different monster was summoned, and cost then locks such summons for the rest of the
// turn. Both the pool and the Deck query are built afresh on resolution.
constexpr Passcode id = 29432790;

static bool is_named(Card c) { return c.IsCode(CARD_BLUEEYES_W_DRAGON); }

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    // The counters skip monsters that pass is_named, so zero means no other monster was summoned,
    // not that none was.
    return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SUMMON) == 0 &&
           Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  }
  Effect lock = step::LockSpecialSummons(
      call, [](Card c) { return !is_named(c); }, STRING_NONE, EFFECT_FLAG_OATH);
  // The first lock covers Special Summons only; the clone applies the same filter to Normal
  // Summons.
  lock.Clone().SetCode(EFFECT_CANNOT_SUMMON).RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
  return true;
}

static Group banished(const Call& call) {
  Player tp = call.tp;
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD | LOCATION_GRAVE).Where([tp](Card c) {
        return c.IsAbleToRemove(tp, POS_FACEDOWN);
      }));
}

static Query dragons(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(is_named).Where(step::Summonable(call));
}

static bool target(const Call& call) {
  Group pool = banished(call);
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(dragons(call)) && !pool.empty() &&
           Duel::GetMZoneCount(call.tp, pool) > 0;
  }
  Duel::SetOperationInfo(CATEGORY_REMOVE,
                         {.cards = pool,
                          .count = pool.size(),
                          .player = call.tp,
                          .param = LOCATION_HAND | LOCATION_ONFIELD | LOCATION_GRAVE});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  // The summon depends on the banishing: if nothing was banished, it ends here.
  if (Duel::Remove(banished(call), POS_FACEDOWN, REASON_EFFECT) == 0) return;
  // With five free zones the limit is 3, with two it is 2, and with none nothing is summoned.
  int most = std::min(Duel::GetLocationCount(call.tp, LOCATION_MZONE), 3);
  if (most <= 0) return;
  // Where only one monster may be Special Summoned at a time, a larger group could not be summoned
  // together.
  if (step::IsOneAtATime(call.tp)) most = 1;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, dragons(call), 1, most);
  if (!chosen.empty()) Duel::SpecialSummon(chosen, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_SUMMON, is_named);
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, is_named);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_BLUEEYES_W_DRAGON}};
}

}  // namespace c29432790
