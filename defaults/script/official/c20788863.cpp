// You can only use 1 of these effects of this card's name per turn, and only once that turn.
// - (Quick Effect) You can discard 1 Salamangreat monster; send 1 Salamangreat monster from your
//   Deck to the Graveyard, then draw 1 card.
// - (Quick Effect) If you control a Salamangreat Link monster that was Link Summoned using a
//   monster with its own name as material: you can discard 1 Salamangreat monster; draw 2 cards.
#include "families/salamangreat.h"

namespace c20788863 {

constexpr Passcode id = 20788863;

static Query milled(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return salamangreat::IsMonster(c) && c.IsAbleToGrave();
  });
}

static bool milltg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsExistingMatchingCard(milled(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void millop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, milled(call));
  if (!card || Duel::SendtoGrave(card, REASON_EFFECT) == 0) return;
  Duel::ShuffleDeck(call.tp);
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static bool drawcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return salamangreat::IsLink(c) && c.IsReincarnationSummoned();
  }));
}

static bool drawtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 2);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 2);
}

static void drawop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::DrawTargetPlayer();
}

static void initial_effect(Card c) {
  aux::EnableCheckReincarnation(c);

  Activation(c).Register();

  Effect mill = Quick(c, LOCATION_SZONE)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DRAW)
                    .SetCountLimit(1, id)
                    .SetCost(Cost::Discard(salamangreat::IsMonster))
                    .SetTarget(milltg)
                    .SetOperation(millop)
                    .Register();

  mill.Clone()
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetCondition(drawcon)
      .SetTarget(drawtg)
      .SetOperation(drawop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c20788863
