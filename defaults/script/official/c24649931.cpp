// Target 1 face-up monster card in a Spell & Trap Zone, and choose: Special Summon it to its
// owner's field, return it to the hand, or destroy it and then you can destroy 1 face-up monster
// with its Level or lower. You can activate only 1 card with this name per turn.
#include "card_script.h"

namespace c24649931 {

constexpr Passcode id = 24649931;

// The values follow the order of the list given to SelectEffect, whose result counts from 1 and is
// compared with them directly.
enum Option { kNone = 0, kSummon = 1, kToHand = 2, kDestroy = 3 };

// The original type is tested because a monster card placed in a Spell & Trap Zone is treated as a
// Spell or Trap there.
static bool is_monster_card(Card c) { return c.IsOriginalType(TYPE_MONSTER); }

static bool allows(const Call& call, Card c, int option) {
  switch (option) {
    case kSummon:
      // Room is needed on the owner's field, which need not be that of the activating player.
      return step::HasRoom(c.GetOwner()) &&
             c.IsCanBeSpecialSummoned(call.e, call.tp, {.to = c.GetOwner()});
    case kToHand:
      return c.IsAbleToHand();
    case kDestroy:
      return true;
    default:
      return false;
  }
}

static Query candidates() {
  return Both(LOCATION_STZONE).Where(aux::FaceupFilter(is_monster_card));
}

static bool target(const Call& call) {
  if (call.chkc) {
    // A replacement target must also suit the option already chosen, which the label still holds.
    return candidates().Matches(call.chkc) && allows(call, call.chkc, call.e.GetLabel());
  }
  if (call.IsProbe()) return Duel::IsExistingTarget(candidates());
  Card tc = step::Target(call.tp, HINTMSG_TARGET, candidates()).GetFirst();
  // Options the target does not allow are not offered. Destruction is open to any candidate, so
  // the list is never empty.
  int option = Duel::SelectEffect(call.tp, {{allows(call, tc, kSummon), aux::Stringid(id, 1)},
                                            {allows(call, tc, kToHand), aux::Stringid(id, 2)},
                                            {true, aux::Stringid(id, 3)}});
  // The label carries the choice to activate, which does not ask again.
  call.e.SetLabel(option);
  if (option == kSummon) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(tc));
  } else if (option == kToHand) {
    call.e.SetCategory(CATEGORY_TOHAND);
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(tc));
  } else {
    call.e.SetCategory(CATEGORY_DESTROY);
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
    // The second destruction is optional, so it is declared only as possible.
    Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, PLAYER_EITHER, LOCATION_MZONE));
  }
  return true;
}

static void destroy_and_follow(const Call& call, Card tc) {
  // Without a Level there is nothing to compare, so the effect ends after the first destruction.
  if (Duel::Destroy(tc, REASON_EFFECT) == 0 || !tc.HasLevel()) return;
  int level = tc.GetLevel();
  // The limit includes the Level itself: after a Level 4 monster is destroyed, a face-up Level 4
  // can be chosen and a Level 5 cannot.
  Query lesser =
      Both(LOCATION_MZONE).Where([level](Card c) { return c.IsFaceup() && c.IsLevelBelow(level); });
  if (!Duel::IsExistingMatchingCard(lesser) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 4))) {
    return;
  }
  Card second = step::SelectOne(call.tp, HINTMSG_DESTROY, lesser);
  if (!second) return;
  Duel::HintSelection(second);
  // Separates the two destructions, so that they do not count as simultaneous.
  Duel::BreakEffect();
  Duel::Destroy(second, REASON_EFFECT);
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  switch (call.e.GetLabel()) {
    case kSummon:
      Duel::SpecialSummon(tc, call.tp, {.to = tc.GetOwner()});
      break;
    case kToHand:
      step::AddToHand(call.tp, tc);
      break;
    case kDestroy:
      destroy_and_follow(call, tc);
      break;
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24649931
