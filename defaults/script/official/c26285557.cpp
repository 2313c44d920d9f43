// Target 1 Gouki card you control and 1 Gouki monster in your Graveyard; destroy the first, and if
// you do, Special Summon the second. You can activate only 1 card of this name per turn.
#include "families/gouki.h"

namespace c26285557 {

// Trades a card on the field for a monster in the Graveyard, using two targets chosen at
// activation. The target step picks both and stores the first in the effect's label object, which
// activate reads back to tell the two apart in the chain's shared target list. The summon depends
// on the destruction succeeding, so that order matters.
constexpr Passcode id = 26285557;

static bool target(const Call& call) {
  if (call.chkc) return false;
  Card self = call.Handler();
  Player tp = call.tp;
  Query destroyed = Own(tp, LOCATION_ONFIELD)
                        .Where([tp](Card c) {
                          // The zone count treats c as already gone, so with every monster zone
                          // full a monster in one of them still qualifies, while a Spell or Trap
                          // does not.
                          return c.IsFaceup() && gouki::Is(c) && Duel::GetMZoneCount(tp, c) > 0;
                        })
                        .Except(self);
  Query revived = Own(tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return gouki::Is(c) && summonable(c);
  });
  if (call.IsProbe()) return step::CanTarget(call, destroyed) && step::CanTarget(call, revived);
  Group first = step::Target(tp, HINTMSG_DESTROY, destroyed);
  Group second = step::Target(tp, HINTMSG_SPSUMMON, revived);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(first));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(second));
  call.e.SetLabelObject(first.GetFirst());
  return true;
}

static void activate(const Call& call) {
  Card destroyed = call.e.GetLabelObject<Card>();
  Card revived;
  for (Card tc : Duel::GetChainInfo(0).target_cards) {
    if (tc != destroyed) revived = tc;
  }
  // A first target that changed control, lost its relation to the effect or was not destroyed ends
  // the effect before any summon.
  if (!destroyed || !destroyed.IsControler(call.tp) || !destroyed.IsRelateToEffect(call.e) ||
      Duel::Destroy(destroyed, REASON_EFFECT) == 0) {
    return;
  }
  if (revived && revived.IsRelateToEffect(call.e)) Duel::SpecialSummon(revived, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOUKI}}; }

}  // namespace c26285557
