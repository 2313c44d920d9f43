// While you control a face-up CARD_SHINING_SARCOPHAGUS: you can Special Summon this card from your
// hand. It gains 300 ATK for each banished card. You can pay half your Life Points: destroy all
// other cards on the field, banishing them, then Special Summon 1 Level 7 or lower monster that
// mentions CARD_SHINING_SARCOPHAGUS from your Deck; its Level rises by the number of cards
// destroyed. You can use each effect of this card's name only once per turn.
#include "families/conditional_self_summons.h"

namespace c2333466 {

constexpr Passcode id = 2333466;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_SHINING_SARCOPHAGUS);
  }));
}

static int atkval(Effect) {
  return 300 * Duel::GetFieldGroupCount(PLAYER_0, LOCATION_REMOVED, LOCATION_REMOVED);
}

static Query qualifying(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.IsLevelBelow(7) && c.ListsCode(CARD_SHINING_SARCOPHAGUS); })
      .Where(step::Summonable(call));
}

static bool destg(const Call& call) {
  Group pool = Duel::GetMatchingGroup(
      Both(LOCATION_ONFIELD).Where(&Card::IsAbleToRemove).Except(call.Handler()));
  if (call.IsProbe()) {
    return !pool.empty() && Duel::GetMZoneCount(call.tp, pool) > 0 &&
           Duel::IsExistingMatchingCard(qualifying(call));
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(pool));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(pool));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void desop(const Call& call) {
  Query everything = Both(LOCATION_ONFIELD);
  if (step::RelatedSelf(call)) everything = everything.Except(call.Handler());
  int destroyed =
      Duel::Destroy(Duel::GetMatchingGroup(everything), REASON_EFFECT, LOCATION_REMOVED);
  if (destroyed == 0 || !step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, qualifying(call));
  if (!monster) return;
  Duel::BreakEffect();
  if (Duel::SpecialSummonStep(monster, call.tp)) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_LEVEL, destroyed,
               RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  conditional_self_summons::SelfSummon(c, spcon)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON | CATEGORY_LVCHANGE)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::PayHalfLP)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_SHINING_SARCOPHAGUS}};
}

}  // namespace c2333466
