// You can target 3 face-up Igknight cards you control; destroy them, and if you do, Special Summon
// this card from your hand. Once per turn: you can target 1 other Igknight monster you control;
// return it to the hand, and if you do, place 1 Spell or Trap your opponent controls at the bottom
// of the Deck.
#include "families/igknight.h"

namespace c23296404 {

constexpr Passcode id = 23296404;

static Group destroyable(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_ONFIELD).Where([e = call.e](Card c) {
    return igknight::IsFaceup(c) && c.IsCanBeEffectTarget(e);
  }));
}

static Pick three(const Call& call) {
  return {.min = 3, .check = aux::ChkfMMZ(call.tp, 1), .hint = HINTMSG_DESTROY};
}

static bool sptg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp) &&
           aux::CanSelectGroup(destroyable(call), three(call));
  }
  Group targets = aux::SelectUnselectGroup(call.tp, destroyable(call), three(call));
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  return true;
}

static void spop(const Call& call) {
  if (Duel::Destroy(Duel::GetTargetCards(call.e), REASON_EFFECT) == 0) return;
  if (step::RelatedSelf(call)) Duel::SpecialSummon(call.Handler(), call.tp);
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_MZONE)
      .Where([](Card c) { return igknight::IsFaceup(c) && c.IsMonster() && c.IsAbleToHand(); })
      .Except(call.Handler());
}

static Query shuffled(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsSpellTrap() && c.IsAbleToDeck();
  });
}

static bool thtg(const Call& call) {
  if (call.chkc) return returned(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(returned(call)) && Duel::IsExistingMatchingCard(shuffled(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND,
                         TheCards(step::Target(call.tp, HINTMSG_ATOHAND, returned(call))));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_ONFIELD));
  return true;
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, shuffled(call));
  if (!card) return;
  Duel::SendtoDeck(card, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IGKNIGHT}};
}

}  // namespace c23296404
