// Enneacraft Pendulum monster. In the Pendulum Zone it gains a counter from every flip, and at the
// end of each Battle Phase, beside another Enneacraft card, it may destroy an opponent's monster
// weaker than itself. From the hand it Sets a monster. Face-down, it flips itself to negate an
// opponent's effect that targets a card on its side, then may banish a random card from their hand
// face-down; face-up, the opponent can target nothing on the field or in the Graveyards.
#include "families/enneacraft.h"

namespace c28454232 {

constexpr Passcode id = 28454232;

static bool othercon(const Call& call) {
  Card other = Duel::GetFirstMatchingCard(Own(call.tp, LOCATION_PZONE).Except(call.Handler()));
  return other && enneacraft::IsEnneacraft(other);
}

static Query weaker(const Call& call) {
  int bound = call.Handler().GetAttack() - 1;
  return Opposing(call.tp, LOCATION_MZONE).Where([bound](Card m) {
    return m.IsFaceup() && m.IsAttackBelow(bound);
  });
}

static bool destg(const Call& call) {
  if (call.chkc) return weaker(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(weaker(call));
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, weaker(call));
}

static bool negcon(const Call& call) {
  if (call.rp != call.Opponent() || !call.Handler().IsFacedown()) return false;
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET) || !Duel::IsChainDisablable(call.ev)) {
    return false;
  }
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return targets.IsExists([tp = call.tp](Card t) { return t.IsOnField() && t.IsControler(tp); });
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  return true;
}

static void negop(const Call& call) {
  if (!Duel::NegateEffect(call.ev)) return;
  Group hand =
      Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_HAND).Where([tp = call.tp](Card h) {
        return h.IsAbleToRemove(tp, POS_FACEDOWN);
      }));
  if (hand.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 5))) return;
  Group picked = hand.RandomSelect(call.tp, 1);
  Duel::Remove(picked, POS_FACEDOWN, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_EC, LOCATION_PZONE);
  Pendulum::AddProcedure(c);

  enneacraft::AddFlipCounter(c);

  OptionalTrigger(c, LOCATION_PZONE, EVENT_PHASE | PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(othercon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  enneacraft::AddHandSet(c, id);
  enneacraft::CountFacedownSummons(id);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetCondition(negcon)
      .SetCost(enneacraft::FlipSelf())
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Watcher(c, EVENT_FLIP)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation([](const Call& call) {
        call.Handler().RegisterFlagEffect(
            id, RESET_EVENT | RESETS_STANDARD,
            {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 3)});
      })
      .Register();
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_ONFIELD | LOCATION_GRAVE, LOCATION_ONFIELD | LOCATION_GRAVE)
      .SetCondition([](Effect e) { return e.GetHandler().HasFlagEffect(id); })
      .SetValue(aux::tgoval)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ENNEACRAFT},
          .counter_place_list = {COUNTER_EC}};
}

}  // namespace c28454232
