// When you draw for your normal draw: you can reveal 1 of the drawn cards, place it on the bottom
// of the Deck, then draw 1 card. When you draw by a card effect: you can reveal 1 of the drawn
// cards, send this card to the Graveyard, place the revealed card on the bottom of the Deck, then
// draw 1 card.
#include "card_script.h"

namespace c20216608 {

constexpr Passcode id = 20216608;

static bool is_hidden(Card c) { return !c.IsPublic(); }

// Label 0 answers the normal draw, label 1 draws by card effects.
static bool by_effect(Effect e) { return e.GetLabel() == 1; }

// The drawn cards, of those still in the hand where the draw put them.
static Group drawn(const Call& call) { return step::KeptEventCards(call, call.eg); }

static bool drcon(const Call& call) {
  Reason wanted = by_effect(call.e) ? REASON_EFFECT : REASON_RULE;
  return call.ep == call.tp && call.eg.IsExists(is_hidden) && call.r == wanted &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return (!by_effect(call.e) || call.Handler().IsAbleToGrave()) && call.ep == call.tp &&
           drawn(call).IsExists(is_hidden);
  }
  Card revealed = step::SelectOne(call.tp, HINTMSG_CONFIRM, drawn(call).Filter(is_hidden));
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::SetTargetCard(revealed);
  if (by_effect(call.e)) Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(revealed));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  if (by_effect(call.e) && Duel::SendtoGrave(c, REASON_EFFECT) == 0) return;
  Card revealed = step::RelatedTarget(call);
  if (!revealed) return;
  if (Duel::SendtoDeck(revealed, SEQ_DECKBOTTOM, REASON_EFFECT) > 0 &&
      revealed.IsLocation(LOCATION_DECK)) {
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();
  OptionalTrigger(c, LOCATION_FZONE, EVENT_DRAW)
      .SetLabel(0)
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register()
      .Clone()
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW | CATEGORY_TOGRAVE)
      .SetLabel(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20216608
