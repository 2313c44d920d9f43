// Once per turn: you can target 1 face-up Level 4 or higher Fortune Lady monster you control and 1
// other face-up monster on the field; the first loses 3 Levels, then destroy the second.
#include "card_script.h"

namespace c28966434 {

constexpr Passcode id = 28966434;

// Level 4 is the floor because the effect takes 3 Levels away: 4 - 3 leaves Level 1, while a Level
// 3 monster would have none left.
static bool lowered(Card c) {
  return c.IsFaceup() && c.IsSetCard(SET_FORTUNE_LADY) && c.GetLevel() >= 4;
}

static Query others(const Call& call, Card first) {
  Effect e = call.e;
  return Both(LOCATION_MZONE).Except(first).Where([e](Card c) {
    return c.IsFaceup() && c.IsCanBeEffectTarget(e);
  });
}

// The probe accepts a lady only if another face-up monster can be targeted beside her, so a lone
// Fortune Lady on an otherwise empty field fails.
static bool target(const Call& call) {
  if (call.chkc) return false;
  Query ladies = Own(call.tp, LOCATION_MZONE).Where(lowered);
  if (call.IsProbe()) {
    Effect e = call.e;
    return Duel::IsExistingMatchingCard(ladies.Where([&call, e](Card c) {
      return c.IsCanBeEffectTarget(e) && Duel::IsExistingMatchingCard(others(call, c));
    }));
  }
  Card first = step::Target(call.tp, aux::Stringid(id, 1), ladies.Where([&call](Card c) {
                 return Duel::IsExistingMatchingCard(others(call, c));
               })).GetFirst();
  Group second = step::Target(call.tp, HINTMSG_DESTROY, others(call, first));
  // The chain's target list does not mark which card loses Levels, so the first pick is kept here
  // for activate to tell the two apart.
  call.e.SetLabelObject(first);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(second));
  return true;
}

static void activate(const Call& call) {
  Card first = call.e.GetLabelObject<Card>();
  Card second;
  for (Card c : Duel::GetChainInfo().target_cards) {
    if (c != first) second = c;
  }
  // Both halves depend on the first target: if it has dropped to Level 3 by now, nothing is
  // destroyed either.
  if (!first || first.GetLevel() <= 3 || first.IsFacedown() || !first.IsRelateToEffect(call.e))
    return;
  // The Levels are lost before the second target is checked, so the loss stands even if that
  // monster is gone.
  step::Give(call.Handler(), first, EFFECT_UPDATE_LEVEL, -3);
  if (!second || second.IsFacedown() || !second.IsRelateToEffect(call.e)) return;
  Duel::Destroy(second, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FORTUNE_LADY}};
}

}  // namespace c28966434
