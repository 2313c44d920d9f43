// FLIP: if this is a Main Phase, banish the top 3 cards of your Deck, and you can Special Summon 1
// face-up monster from among your banished cards to your opponent's field in Defense Position; then
// give control of this card to your opponent. You can only use this effect of this card's name once
// per turn. You can Special Summon this card from your hand face-down to your opponent's field. You
// can only use this effect of this card's name once per turn. Your opponent's effects cannot target
// the Spells on your field.
#include "families/mimighoul.h"

namespace c23920796 {

constexpr Passcode id = 23920796;

static bool fliptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(3, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_REMOVED));
  mimighoul::DeclareHandOver(call);
  return true;
}

static void flipop(const Call& call) {
  Player opp = call.Opponent();
  Group top = Duel::GetDecktopGroup(call.tp, 3);
  int banished = 0;
  if (!top.empty()) {
    Duel::DisableShuffleCheck();
    banished = Duel::Remove(top, POS_FACEUP, REASON_EFFECT);
  }
  if (banished > 0 &&
      Duel::GetOperatedGroup().IsExists([](Card c) { return c.IsLocation(LOCATION_REMOVED); }) &&
      mimighoul::OpponentHasRoom(call.tp)) {
    Query summonable =
        Own(call.tp, LOCATION_REMOVED).Where([e = call.e, tp = call.tp, opp](Card c) {
          return c.IsFaceup() && c.IsMonster() &&
                 c.IsCanBeSpecialSummoned(e, tp, {.to = opp, .position = POS_FACEUP_DEFENSE});
        });
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable);
    if (monster) {
      Duel::BreakEffect();
      Duel::SpecialSummon(monster, call.tp, {.to = opp, .position = POS_FACEUP_DEFENSE});
    }
  }
  if (!step::RelatedSelf(call)) return;
  if (!top.empty()) Duel::BreakEffect();
  mimighoul::HandOver(call);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return mimighoul::CanSummonToOpponent(call.e, call.tp, call.Handler());
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Duel::SpecialSummon(c, call.tp, mimighoul::OpposingFacedown(call.tp));
  Duel::ConfirmCards(call.tp, c);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON | CATEGORY_CONTROL)
      .SetCountLimit(1, id)
      .SetCondition(mimighoul::InMainPhase)
      .SetTarget(fliptg)
      .SetOperation(flipop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
      .SetTarget([](Effect, Card t) { return t.IsSpell(); })
      .SetValue(aux::tgoval)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23920796
