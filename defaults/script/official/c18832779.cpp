// 2 Plunder Patroll monsters. During the Main Phase: you can Special Summon 1 Plunder Patroll
// monster from your hand, or a face-up one from your Spell & Trap Zone. When your opponent
// activates a monster effect: you can discard 1 Plunder Patroll card; negate the activation, and if
// you do, destroy that card, then, if this card is equipped with a Plunder Patroll card, you can
// add 1 Plunder Patroll card from your Deck to your hand. You can use each effect of this card's
// name only once per turn.
#include "families/plunder_patroll.h"

namespace c18832779 {

constexpr Passcode id = 18832779;

static bool spcon(const Call&) { return Duel::IsMainPhase(); }

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_SZONE)
      .Where([summonable = step::Summonable(call)](Card c) {
        return plunder_patroll::Is(c) && c.IsOriginalType(TYPE_MONSTER) &&
               (!c.IsLocation(LOCATION_SZONE) || c.IsFaceup()) && summonable(c);
      });
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp == call.Opponent() &&
         call.re.IsMonsterEffect() && Duel::IsChainNegatable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  step::DeclareNegateAndDestroy(call);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void negop(const Call& call) {
  if (!step::NegateAndDestroy(call)) return;
  Card c = step::RelatedSelf(call);
  if (!c || !plunder_patroll::IsEquippedWithOne(c)) return;
  Query searched = Own(call.tp, LOCATION_DECK).Where([](Card card) {
    return plunder_patroll::Is(card) && card.IsAbleToHand();
  });
  if (Duel::IsExistingMatchingCard(searched) && step::AskFollowUp(call.tp, aux::Stringid(id, 2))) {
    step::AddToHand(call.tp, searched);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_PLUNDER_PATROLL), 2);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::HintSelectedEffect)
      .Does(action::Summon(called, {}, action::Chosen::kForNoPlayer))
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::AND({plunder_patroll::DiscardCost(), Cost::HintSelectedEffect}))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PLUNDER_PATROLL}};
}

}  // namespace c18832779
