// While you control no face-up Effect monster: you can Special Summon this card from your hand. If
// a face-up non-Effect monster you control is destroyed by battle or card effect: you can banish
// this card from your hand or Graveyard, then target 1 of those monsters; Special Summon it, then
// you can destroy 1 monster your opponent controls. You can use each effect of this card's name
// only once per turn.
#include "families/conditional_self_summons.h"

namespace c24557335 {

constexpr Passcode id = 24557335;

// How the monsters left the field is kept as they are destroyed: one that has moved on since is not
// asked again.
static bool spcon(const Call& call) {
  return step::KeepEventCards(call, [tp = call.tp](Card c) {
    return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousControler(tp) &&
           !c.IsPreviousTypeOnField(TYPE_EFFECT);
  });
}

static bool qualifies(Card c, const Call& call) {
  return c.IsCanBeSpecialSummoned(call.e, call.tp) && c.IsCanBeEffectTarget(call.e);
}

static bool sptg(const Call& call) {
  Group destroyed =
      step::KeptEventCards(call, call.eg).Filter([&call](Card c) { return qualifies(c, call); });
  if (call.chkc) return destroyed.IsContains(call.chkc);
  Card c = call.Handler();
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && !destroyed.empty() &&
           (!call.eg.IsContains(c) || c.IsLocation(LOCATION_HAND));
  }
  Group target = step::Select(call.tp, HINTMSG_SPSUMMON, destroyed);
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  Query theirs = Opposing(call.tp, LOCATION_MZONE);
  if (!Duel::IsExistingMatchingCard(theirs) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Group monster = step::Select(call.tp, HINTMSG_DESTROY, theirs);
  Duel::HintSelection(monster);
  Duel::Destroy(monster, REASON_EFFECT);
}

static void initial_effect(Card c) {
  conditional_self_summons::SelfSummon(c, conditional_self_summons::NoFaceupEffectMonster)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET,
                   EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24557335
