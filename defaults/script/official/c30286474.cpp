// 2+ Gouki monsters. You can return any number of Gouki monsters this card points to to the hand,
// then target as many cards your opponent controls; negate their effects until the end of this
// turn. This card can attack all monsters your opponent controls, but only those with the highest
// ATK, and cannot attack directly while your opponent controls a face-up monster. Once per turn.
#include "families/gouki.h"

namespace c30286474 {

constexpr Passcode id = 30286474;

static bool negcost(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static Query returnable(const Call& call) {
  Group pointed = call.Handler().GetLinkedGroup();
  return Own(call.tp, LOCATION_MZONE).Where([pointed](Card c) {
    return gouki::IsFaceupMonster(c) && pointed.IsContains(c) && c.IsAbleToHandAsCost();
  });
}

static bool negtg(const Call& call) {
  Query negatable = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
  if (call.chkc) return negatable.Matches(call.chkc);
  if (call.IsProbe()) {
    if (call.e.GetLabel() != 1) return false;
    call.e.SetLabel(0);
    return Duel::IsExistingMatchingCard(returnable(call)) && Duel::IsExistingTarget(negatable);
  }
  call.e.SetLabel(0);
  int most = Duel::GetTargetCount(negatable);
  Group paid = step::Select(call.tp, HINTMSG_RTOHAND, returnable(call), 1, most);
  Duel::SendtoHand(paid, REASON_COST);
  int n = static_cast<int>(paid.size());
  Group targets = step::Target(call.tp, HINTMSG_FACEUP, negatable, n, n);
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(targets));
  return true;
}

static void negop(const Call& call) {
  Card c = call.Handler();
  for (Card tc : Duel::GetChainInfo(0).target_cards) {
    if (!tc.IsRelateToEffect(call.e)) continue;
    bool trap_monster = tc.IsType(TYPE_TRAPMONSTER);
    if (!trap_monster && !(tc.IsFaceup() && !tc.IsDisabled())) continue;
    step::NegateWithLinks(c, tc, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
    if (trap_monster) {
      step::Give(c, tc, EFFECT_DISABLE_TRAPMONSTER, {}, RESETS_STANDARD_PHASE_END,
                 EFFECT_FLAG_CANNOT_DISABLE);
    }
  }
}

static bool opponent_has_faceup(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer().Opponent(), LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool not_strongest(Effect e, Card c) {
  Group faceup = Duel::GetMatchingGroup(
      Own(e.GetHandlerPlayer().Opponent(), LOCATION_MZONE).Where(&Card::IsFaceup));
  Group strongest = faceup.GetMaxGroup(&Card::GetAttack).cards;
  return !(c.IsFaceup() && strongest.IsContains(c));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_GOUKI), .min = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1)
      .SetCost(negcost)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  SingleEffect(c, EFFECT_ATTACK_ALL).SetValue(1).Register();

  SingleEffect(c, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetCondition(opponent_has_faceup)
      .SetValue(not_strongest)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK).SetCondition(opponent_has_faceup).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOUKI}}; }

}  // namespace c30286474
