// If this card is Normal Summoned: you can send 1 Naturia monster from your Deck to the Graveyard.
// Once per turn: you can target 2 Naturia monsters in your Graveyard; return them to the Deck,
// then draw 1 card.
#include "families/naturia.h"

namespace c24694698 {

constexpr Passcode id = 24694698;

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return naturia::IsMonster(c) && c.IsAbleToDeck();
  });
}

static bool drtg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, returned(call));
  if (call.IsProbe())
    return Duel::IsPlayerCanDraw(call.tp, 1) && step::CanTarget(call, returned(call), 2);
  Group targets = step::Target(call.tp, HINTMSG_TODECK, returned(call), 2);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  Group related = Duel::GetChainInfo(0).target_cards.Filter(
      [e = call.e](Card c) { return c.IsRelateToEffect(e); });
  if (related.size() != 2) return;
  if (step::ReturnToDeck(call.tp, related) == 2) {
    Duel::BreakEffect();
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Does(action::SendToGrave(Yours(LOCATION_DECK, naturia::IsMonster),
                                action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c24694698
