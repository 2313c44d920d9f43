// 2 Level 4 WIND monsters. When Xyz Summoned: target an opponent's Set card; put it on the bottom
// of the Deck. Once per turn: detach 1 material and target an opponent's face-up card; put it on
// top of the Deck.
#include "card_script.h"

namespace c22653490 {

constexpr Passcode id = 22653490;

static bool bottomcon(const Call& call) { return call.Handler().IsXyzSummoned(); }

static bool bottomtg(const Call& call) {
  Query set_cards = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsFacedown);
  if (call.chkc) return set_cards.Matches(call.chkc) && call.chkc->IsAbleToDeck();
  return call.IsProbe() || step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, set_cards);
}

static void bottomop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsControler(call.Opponent()) && tc.IsFacedown()) {
    Duel::SendtoDeck(tc, SEQ_DECKBOTTOM, REASON_EFFECT);
  }
}

static void topop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && tc.IsControler(call.Opponent())) Duel::SendtoDeck(tc, SEQ_DECKTOP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_WIND), .level = 4, .count = 2});
  c.EnableReviveLimit();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(bottomcon)
      .SetTarget(bottomtg)
      .SetOperation(bottomop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::ShuffleTargetIntoDeck(Theirs(LOCATION_ONFIELD, &Card::IsFaceup)))
      .SetOperation(topop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22653490
