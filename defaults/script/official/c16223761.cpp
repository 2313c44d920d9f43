// If a monster of yours with 1600 original ATK or DEF is destroyed by battle or by your opponent's
// card effect and sent to the Graveyard: you can Special Summon this card from your hand or
// Graveyard, but banish it when it leaves the field, then destroy 1 card your opponent controls.
// You can only use this effect once per turn.
#include "families/moved_card_summons.h"

namespace c16223761 {

constexpr Passcode id = 16223761;

static bool filter(Card moved, Player tp) {
  return (moved.GetBaseAttack() == 1600 || moved.GetBaseDefense() == 1600) &&
         moved.IsPreviousPosition(POS_FACEUP) &&
         moved_card_summons::WasYours(moved, tp, LOCATION_MZONE) &&
         moved_card_summons::DestroyedByBattleOrOpponent(moved, tp);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return (c.IsLocation(LOCATION_HAND) || !call.eg.IsContains(c)) &&
         moved_card_summons::AnyMoved(filter)(call);
}

static Query theirs(const Call& call) { return Opposing(call.tp, LOCATION_ONFIELD); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) && Duel::IsExistingMatchingCard(theirs(call));
  }
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Group cards = Duel::GetMatchingGroup(theirs(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = cards, .count = 1});
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!step::HasRoom(call.tp) || !c || Duel::SpecialSummon(c, call.tp) == 0) return;
  step::BanishOnLeaving(c, c);
  if (!Duel::IsExistingMatchingCard(theirs(call))) return;
  Group picked = step::Select(call.tp, HINTMSG_DESTROY, theirs(call));
  Duel::HintSelection(picked);
  Duel::Destroy(picked, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16223761
