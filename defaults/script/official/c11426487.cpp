// If you control a face-up Level 2 or lower monster, you can Special Summon this card from your
// hand in Defense Position, once per turn this way. When an opponent's monster declares an attack:
// you can banish this card from your Graveyard, then target 1 card you control; negate the attack,
// and if you do, destroy that card. You can only use this effect of 11426487 once per turn.
#include "card_script.h"

namespace c11426487 {

constexpr Passcode id = 11426487;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
               return c.IsLevelBelow(2);
             }))) &&
         call.c.IsCanBeSpecialSummoned(call.e, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static bool negtg(const Call& call) {
  if (call.chkc) return call.chkc->IsOnField() && call.chkc->IsControler(call.tp);
  Query yours = Own(call.tp, LOCATION_ONFIELD);
  if (call.IsProbe()) {
    return aux::OpponentAttacks(call) && step::CanTarget(call, yours);
  }
  Group g = step::Target(call.tp, HINTMSG_DESTROY, yours);
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         {.cards = g, .count = 1, .player = call.tp, .param = LOCATION_ONFIELD});
  return true;
}

static void negop(const Call& call) {
  if (!Duel::NegateAttack()) return;
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsControler(call.tp)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP_DEFENSE, Side::You)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11426487
