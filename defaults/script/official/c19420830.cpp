// If a WIND monster of yours is destroyed by battle or by your opponent's card effect: you can
// Special Summon this card from your hand, then you can place 1 Spell or Trap on the field on top
// of its owner's Deck. You can only use this effect once per turn.
#include "families/moved_card_summons.h"

namespace c19420830 {

constexpr Passcode id = 19420830;

static bool filter(Card moved, Player tp) {
  return moved.IsPreviousPosition(POS_FACEUP) &&
         moved_card_summons::WasYours(moved, tp, LOCATION_MZONE) &&
         (moved.GetPreviousAttributeOnField() & ATTRIBUTE_WIND) &&
         moved_card_summons::DestroyedByBattleOrOpponent(moved, tp);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_TODECK,
                         {.count = 0, .player = PLAYER_ALL, .param = LOCATION_ONFIELD});
  return true;
}

static bool tdfilter(Card c) { return c.IsSpellTrap() && c.IsAbleToDeck(); }

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Card card = step::OfferFollowUp(call.tp, aux::Stringid(id, 1), HINTMSG_TODECK,
                                  Both(LOCATION_ONFIELD).Where(tdfilter));
  if (card) Duel::SendtoDeck(card, SEQ_DECKTOP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(moved_card_summons::AnyMoved(filter))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19420830
