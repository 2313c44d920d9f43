// Target 1 Lightsworn monster in your Graveyard; add it to your hand, then banish cards from the
// top of your Deck, face-up, equal to its original Level. You can only activate 1 card of this name
// per turn.
#include "families/lightsworn.h"

namespace c24037702 {

constexpr Passcode id = 24037702;

static bool thfilter(Card c, Player tp) {
  int level = c.GetOriginalLevel();
  return lightsworn::IsMonster(c) && level > 0 && c.IsAbleToHand() &&
         Duel::GetDecktopGroup(tp, level).FilterCount(
             [tp](Card t) { return t.IsAbleToRemove(tp); }) == level;
}

static bool target(const Call& call) {
  Query returned =
      Own(call.tp, LOCATION_GRAVE).Where([tp = call.tp](Card c) { return thfilter(c, tp); });
  if (call.IsProbe()) return step::CanTarget(call, returned);
  Card tc = step::Target(call.tp, HINTMSG_ATOHAND, returned).GetFirst();
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_REMOVE,
                         TheCards(Duel::GetDecktopGroup(call.tp, tc.GetOriginalLevel())));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) <= 0 || !tc.IsLocation(LOCATION_HAND)) return;
  Duel::BreakEffect();
  Group top = Duel::GetDecktopGroup(call.tp, tc.GetOriginalLevel());
  Duel::Remove(top, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c24037702
