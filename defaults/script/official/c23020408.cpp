// Place on top of your Deck 1 card from your hand, Deck or Graveyard that is CARD_DARK_MAGICIAN or
// mentions CARD_DARK_MAGICIAN or CARD_DARK_MAGICIAN_GIRL, except a card of this name. You can
// banish this card from your Graveyard: draw 1 card for each different name among the face-up
// Palladium monsters, CARD_DARK_MAGICIAN and CARD_DARK_MAGICIAN_GIRL on the field and in the
// Graveyards. You can use this effect only once per turn.
#include "card_script.h"

namespace c23020408 {

constexpr Passcode id = 23020408;

static Filter stackable(int deck_size) {
  return [deck_size](Card c) {
    if (c.IsCode(id)) return false;
    if (!c.IsCode(CARD_DARK_MAGICIAN) &&
        !c.ListsCode({CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL})) {
      return false;
    }
    return c.IsLocation(LOCATION_DECK) ? deck_size > 1 : c.IsAbleToDeck();
  };
}

static Query candidates(Player tp) {
  int deck_size = Duel::GetFieldGroupCount(tp, LOCATION_DECK);
  return Own(tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where(stackable(deck_size));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(candidates(call.tp));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Card card =
      step::SelectOne(call.tp, aux::Stringid(id, 2), step::GraveGuarded(call, candidates(call.tp)));
  if (!card) return;
  if (card.IsLocation(LOCATION_DECK)) {
    Duel::ShuffleDeck(call.tp);
    Duel::MoveToDeckTop(card);
  } else {
    Duel::HintSelection(card);
    Duel::SendtoDeck(card, SEQ_DECKTOP, REASON_EFFECT);
  }
  if (!card.IsLocation(LOCATION_EXTRA)) Duel::ConfirmDecktop(call.tp, 1);
}

static int names() {
  Group cards = Duel::GetMatchingGroup(Both(LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
    return (c.IsFaceup() || c.IsLocation(LOCATION_GRAVE)) &&
           ((c.IsSetCard(SET_PALLADIUM) && c.IsMonster()) ||
            c.IsCode({CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL}));
  }));
  return cards.GetClassCount(&Card::GetCode);
}

static bool drtg(const Call& call) {
  int count = names();
  if (call.IsProbe()) return count > 0 && Duel::IsPlayerCanDraw(call.tp, count);
  Duel::SetTargetPlayer(call.tp);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, count));
  return true;
}

static void drop(const Call&) {
  Player player = Duel::GetChainInfo(0).target_player;
  Duel::Draw(player, names(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetHintTiming(TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL, id},
          .listed_series = {SET_PALLADIUM}};
}

}  // namespace c23020408
