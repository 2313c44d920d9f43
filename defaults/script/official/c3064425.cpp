// You can target 1 face-up Superheavy Samurai monster you control; equip this card from your hand
// or your Monster Zone to it. It gains 1000 DEF. During the Battle Phase, when your opponent
// activates a card or effect, while you control a Superheavy Samurai monster in Defense Position
// (Quick Effect): you can banish this card from your Graveyard; negate the activation, and if you
// do, destroy that card, then destroy all monsters on the field, and if you do, each player takes
// 1000 damage.
#include "families/superheavy_samurai.h"

namespace c3064425 {

constexpr Passcode id = 3064425;

static void bonus(Card c, Card) {
  superheavy_samurai::LimitToFamily(c);
  EquipEffect(c, EFFECT_UPDATE_DEFENSE)
      .SetValue(1000)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static bool negcon(const Call& call) {
  Phase phase = Duel::GetCurrentPhase();
  return call.ep == call.Opponent() && Duel::IsChainNegatable(call.ev) && phase > PHASE_MAIN1 &&
         phase < PHASE_MAIN2 &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsPosition(POS_FACEUP_DEFENSE) && superheavy_samurai::Is(c);
         }));
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  step::DeclareNegateAndDestroy(call);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(Both(LOCATION_MZONE))));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(PLAYER_ALL, 1000));
  return true;
}

static void negop(const Call& call) {
  if (!step::NegateAndDestroy(call)) return;
  Duel::BreakEffect();
  if (Duel::Destroy(Duel::GetMatchingGroup(Both(LOCATION_MZONE)), REASON_EFFECT) == 0) return;
  Duel::Damage(call.tp, 1000, REASON_EFFECT, /*step=*/true);
  Duel::Damage(call.Opponent(), 1000, REASON_EFFECT, /*step=*/true);
  Duel::RDComplete();
}

static void initial_effect(Card c) {
  superheavy_samurai::AddSelfEquip<bonus>(c, aux::Stringid(id, 0));

  superheavy_samurai::NegationFromGrave(c)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUPERHEAVY_SAMURAI}};
}

}  // namespace c3064425
