// This card is treated as CARD_SKULL_SERVANT while in the Graveyard. While CARD_SKULL_SERVANT or
// 36021814 is in your Graveyard, you can send this card from your hand or field to the Graveyard:
// send up to as many cards from the top of your Deck to the Graveyard as there are
// CARD_SKULL_SERVANT and 36021814 in your Graveyard. You can banish this card from your Graveyard,
// then target 1 other CARD_SKULL_SERVANT or 36021814 in your Graveyard: Special Summon it. You can
// use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c22970795 {

constexpr Passcode id = 22970795;
constexpr Passcode kKing = 36021814;

static bool servant(Card c) { return c.IsCode({CARD_SKULL_SERVANT, kKing}); }

static bool tgcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(servant));
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.tp, 1);
  return step::Declare(call, CATEGORY_DECKDES, Amount(PLAYER_0, 1));
}

static void tgop(const Call& call) {
  if (!Duel::IsPlayerCanDiscardDeck(call.tp, 1)) return;
  int count = std::min(Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_GRAVE).Where(servant)),
                       Duel::GetFieldGroupCount(call.tp, LOCATION_DECK));
  if (count == 0) return;
  int milled = Duel::AnnounceNumberRange(call.tp, 1, count);
  Duel::DiscardDeck(call.tp, milled, REASON_EFFECT);
}

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(servant).Except(call.Handler());
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_GRAVE)
      .SetValue(CARD_SKULL_SERVANT)
      .Register();

  Ignition(c, LOCATION_MZONE | LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetCountLimit(1, id)
      .SetCondition(tgcon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Does(action::SummonTarget(revivable))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_SKULL_SERVANT, kKing}};
}

}  // namespace c22970795
