// When your opponent Normal or Special Summons a monster: target 1 of those monsters; reveal 3 Gold
// Pride monsters from your Deck, your opponent picks 1 of them at random, Special Summon it, then
// destroy the target.
#include "families/gold_pride.h"

namespace c21677871 {

constexpr Passcode id = 21677871;

// Each monster is asked who summoned it, since both players may summon at once.
static Query summoned(const Call& call) {
  return Places(call.tp, LOCATION_MZONE, LOCATION_MZONE)
      .Where([eg = call.eg, opponent = call.Opponent()](Card c) {
        return c.IsLocation(LOCATION_MZONE) && eg.IsContains(c) && c.IsSummonPlayer(opponent);
      });
}

static Query revealable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return gold_pride::Is(c) && c.IsMonster() && summonable(c) && !c.IsPublic();
  });
}

static bool target(const Call& call) {
  if (call.chkc) return summoned(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingTarget(summoned(call)) &&
           Duel::IsExistingMatchingCard(revealable(call), 3);
  }
  Group tc = step::Target(call.tp, HINTMSG_DESTROY, summoned(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Group revealed = step::Select(call.tp, HINTMSG_CONFIRM, revealable(call), 3);
  if (revealed.size() < 3) return;
  Duel::ConfirmCards(call.Opponent(), revealed);
  Card picked = revealed.RandomSelect(call.Opponent()).GetFirst();
  if (!picked.IsCanBeSpecialSummoned(call.e, call.tp) ||
      Duel::SpecialSummon(picked, call.tp) == 0) {
    return;
  }
  if (Card tc = step::RelatedTarget(call)) {
    Duel::BreakEffect();
    Duel::Destroy(tc, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOLD_PRIDE}};
}

}  // namespace c21677871
