// When a face-up Blue-Eyes monster you control is destroyed by battle or by your opponent's card
// effect: you can Special Summon this card from your hand, and if you do, inflict 600 damage to
// your opponent for each Dragon with a different name in your Graveyard. If this card is Normal or
// Special Summoned: target 1 Dragon in your Graveyard; this card's ATK becomes that monster's. If
// this card on the field is destroyed by a card effect: destroy all monsters your opponent
// controls.
#include "families/blue_eyes.h"

namespace c22804410 {

constexpr Passcode id = 22804410;

static bool destroyed_member(Card c, Player tp) {
  if (!c.IsPreviousSetCard(SET_BLUE_EYES) || !c.IsPreviousControler(tp) ||
      !c.IsPreviousLocation(LOCATION_MZONE) || !c.IsPreviousPosition(POS_FACEUP)) {
    return false;
  }
  return c.IsReason(REASON_BATTLE) || (c.IsReason(REASON_EFFECT) && c.GetReasonPlayer() != tp);
}

static Query dragons(Player player) {
  return Own(player, LOCATION_GRAVE).Where([](Card c) { return c.IsRace(RACE_DRAGON); });
}

static int damage(Player player) {
  return 600 * Duel::GetMatchingGroup(dragons(player)).GetClassCount(&Card::GetCode);
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return destroyed_member(c, tp); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) && Duel::IsExistingMatchingCard(dragons(call.tp));
  }
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), damage(call.tp)));
  return true;
}

static void spop(const Call& call) {
  if (step::SummonSelf(call)) Duel::Damage(call.Opponent(), damage(call.tp), REASON_EFFECT);
}

// The Dragon is only the target: the ATK that changes is this card's own.
static bool atktg(const Call& call) {
  if (!step::TargetIfAny(call, CATEGORY_NONE, HINTMSG_TARGET, dragons(call.tp))) return false;
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(call.Handler()));
  return true;
}

static void atkop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int attack = tc.GetAttack();
  Card c = step::FaceupSelf(call);
  if (attack > 0 && c) {
    step::Give(c, c, EFFECT_SET_ATTACK_FINAL, attack, RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static bool descon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetCondition(descon)
      .Does(action::Forced(action::DestroyAll(Theirs(LOCATION_MZONE))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22804410
