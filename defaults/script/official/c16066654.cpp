// When this card is activated: you can target 1 Level 3 or higher RB monster in your Graveyard;
// Special Summon it. You can only activate 1 card of this name per turn. Once per turn: you can
// target any number of face-up RB monsters you control; gain LP equal to their combined original
// ATK, and if you do, return them to the hand, then you can Special Summon 1 RB monster from your
// hand.
#include "families/rb.h"

namespace c16066654 {

constexpr Passcode id = 16066654;

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card m) { return m.IsLevelAbove(3) && rb::Is(m); })
      .Where(step::Summonable(call));
}

// The activation revives only when the player chooses to, and then targets.
static bool acttg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, revivable(call));
  if (call.IsProbe()) return true;
  if (Duel::IsExistingTarget(revivable(call)) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET);
    Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revivable(call));
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target, call.tp));
  } else {
    call.e.SetCategory(CATEGORY_NONE);
    call.e.SetProperty(EFFECT_FLAG_NONE);
  }
  return true;
}

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFaceup() && rb::Is(m) && (m.IsAbleToHand() || m.IsAbleToExtra());
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, returnable(call));
  int most = Duel::GetTargetCount(returnable(call));
  Group targets = step::Target(call.tp, HINTMSG_RTOHAND, returnable(call), 1, most);
  Duel::SetOperationInfo(
      CATEGORY_RECOVER,
      {.count = 0, .player = call.tp, .param = targets.GetSum(&Card::GetBaseAttack)});
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(targets, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static Query from_hand(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(rb::Is).Where(step::Summonable(call));
}

static void thop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup);
  if (targets.empty()) return;
  if (Duel::Recover(call.tp, targets.GetSum(&Card::GetBaseAttack), REASON_EFFECT) <= 0) return;
  if (Duel::SendtoHand(targets, REASON_EFFECT) == 0) return;
  Group moved = Duel::GetOperatedGroup();
  if (Duel::GetMZoneCount(call.tp) <= 0 ||
      !moved.IsExists([](Card m) { return m.IsLocation(LOCATION_HAND | LOCATION_EXTRA); }) ||
      !Duel::IsExistingMatchingCard(from_hand(call))) {
    return;
  }
  Duel::ShuffleHand(call.tp);
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) return;
  Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON, from_hand(call));
  if (!m) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(m, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(acttg)
      .SetOperation(step::SummonTarget)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_RECOVER | CATEGORY_TOHAND | CATEGORY_TOEXTRA | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RB}}; }

}  // namespace c16066654
