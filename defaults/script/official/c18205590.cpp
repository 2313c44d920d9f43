// Target 1 face-up Tellarknight monster you control; Special Summon 1 Tellarknight monster with a
// different name from your Deck, then shuffle that target into the Deck. While the summoned monster
// is face-up on the field, you cannot Special Summon monsters, except Tellarknight monsters. You
// can activate only 1 card of this name per turn.
#include "families/tellarknight.h"

namespace c18205590 {

constexpr Passcode id = 18205590;

static Query deck_monsters(const Call& call, Passcode shuffled) {
  return Own(call.tp, LOCATION_DECK).Where([call, shuffled](Card c) {
    return tellarknight::Is(c) && !c.IsCode(shuffled) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static Query shuffled(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && tellarknight::IsMonster(c) && c.IsAbleToDeck() &&
           Duel::IsExistingMatchingCard(deck_monsters(call, c.GetCode()));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return shuffled(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingTarget(shuffled(call));
  }
  Group tc = step::Target(call.tp, HINTMSG_TODECK, shuffled(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || tc.IsFacedown()) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, deck_monsters(call, tc.GetCode()));
  if (!monster) return;
  Duel::SpecialSummon(monster, call.tp);
  if (tc.IsRelateToEffect(call.e) && tc.IsFaceup()) {
    Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
  }
  // The lock stays with the summoned monster, and binds this player even if it changes control.
  Effect lock =
      PlayerEffect(call.Handler(), LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
          .SetAbsoluteRange(call.tp, Side::You)
          .SetTarget([](Effect, Card c) { return !tellarknight::Is(c); })
          .SetReset(RESET_EVENT | RESETS_STANDARD);
  monster.RegisterEffect(lock, /*forced=*/true);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TELLARKNIGHT}};
}

}  // namespace c18205590
