// If you take damage from a card effect: you can Special Summon this card from your hand, and if
// you do, inflict the same amount of damage to your opponent, then gain Life Points equal to half
// that damage. If this card is Tribute Summoned: you can add 2 Rokket monsters with different names
// from your Deck to your hand. You can only use each effect of this card's name once per turn.
#include "families/rokket.h"

namespace c12950294 {

constexpr Passcode id = 12950294;

static bool spcon(const Call& call) {
  return call.ep == call.tp && (call.r & REASON_EFFECT) != REASON_NONE;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), call.ev));
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, call.ev / 2));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  Duel::BreakEffect();
  if (Duel::Damage(call.Opponent(), call.ev, REASON_EFFECT) != 0) {
    Duel::Recover(call.tp, call.ev / 2, REASON_EFFECT);
  }
}

static bool thcon(const Call& call) { return call.Handler().IsTributeSummoned(); }

static Group searchable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK).Where([](Card c) {
    return rokket::IsMonster(c) && c.IsAbleToHand();
  }));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return searchable(call.tp).GetClassCount(&Card::GetCode) >= 2;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Group cards = searchable(call.tp);
  if (cards.GetClassCount(&Card::GetCode) < 2) return;
  Group chosen = aux::SelectUnselectGroup(
      call.tp, cards, {.min = 2, .check = aux::dncheck, .hint = HINTMSG_ATOHAND});
  step::AddToHand(call.tp, chosen);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DAMAGE | CATEGORY_RECOVER)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ROKKET}};
}

}  // namespace c12950294
