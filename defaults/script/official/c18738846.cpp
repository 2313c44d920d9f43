// You can Special Summon this card from your hand by returning 1 or 2 monsters you control to the
// hand. You can only Special Summon this way once per turn. If this card is Special Summoned: you
// can reveal monsters of different Levels in your hand; negate the effects of that many cards your
// opponent controls. If this card on the field is destroyed by a card effect: add it to your hand.
// You can only use each of these effects once per turn.
#include "card_script.h"

namespace c18738846 {

constexpr Passcode id = 18738846;

static void spop(const Call&, const Group& picked) {
  Duel::HintSelection(picked);
  Duel::SendtoHand(picked, REASON_COST);
}

static bool revealable(Card c) { return c.IsMonsterCard() && c.HasLevel() && !c.IsPublic(); }

static bool negatable(Card c) { return c.IsNegatable(); }

static Query opposing_negatable(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where(negatable);
}

static bool discost(const Call& call) {
  Group hand = Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND).Where(revealable));
  int targets = Duel::GetTargetCount(opposing_negatable(call));
  if (call.IsProbe()) return !hand.empty() && targets > 0;
  int levels = hand.GetClassCount(&Card::GetLevel);
  Group revealed = aux::SelectUnselectGroup(call.tp, hand,
                                            {.min = 1,
                                             .max = std::min(targets, levels),
                                             .check = aux::dpcheck(&Card::GetLevel),
                                             .hint = HINTMSG_CONFIRM,
                                             .cancelable = false});
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleHand(call.tp);
  call.e.SetLabel(static_cast<int>(revealed.size()));
  return true;
}

static bool distg(const Call& call) {
  if (call.chkc) {
    return call.chkc->IsOnField() && call.chkc->IsControler(call.Opponent()) &&
           negatable(call.chkc);
  }
  if (call.IsProbe()) return true;
  int count = call.e.GetLabel();
  Group targets = step::Target(call.tp, HINTMSG_NEGATE, opposing_negatable(call), count, count);
  return step::Declare(call, CATEGORY_DISABLE, TheCards(targets));
}

static void disop(const Call& call) {
  for (Card card : Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup))
    card.NegateEffects(call.Handler(), RESET_NONE, true);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_EFFECT) &&
         c.IsLocation(LOCATION_GRAVE);
}

static void initial_effect(Card c) {
  Price returned = price::Picked(Yours(LOCATION_MZONE, &Card::IsAbleToHandAsCost), HINTMSG_RTOHAND,
                                 spop, {.min = 1, .max = 2});
  PaidProcedure(c, LOCATION_HAND, returned)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0}, EFFECT_COUNT_CODE_OATH)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(discost)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(thcon)
      .Does(action::ReturnSelfToHand())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18738846
