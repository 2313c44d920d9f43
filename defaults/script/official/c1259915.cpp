// You can place 2 cards of this name from your hand, Deck or Graveyard face-up in your Spell & Trap
// Zones; then you can reveal 1 Level 10 Sacred Beast card in your hand, and place the listed Field
// Spell from your Deck face-up in your Field Zone. During your opponent's End Phase, if this card
// is in your Graveyard: you can add it to your hand. You can use each effect of this card's name
// once per turn.
#include "families/sacred_beast.h"

namespace c1259915 {

constexpr Passcode id = 1259915;
constexpr Passcode kFieldSpell = 65861210;

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where([tp = call.tp](Card c) {
    return c.IsCode(id) && !c.IsForbidden() && c.CheckUniqueOnField(tp);
  });
}

static bool placetg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) >= 2 &&
           Duel::GetMatchingGroupCount(copies(call)) >= 2;
  }
  return true;
}

static void placeop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) < 2) return;
  Group placed = step::Select(call.tp, HINTMSG_TOFIELD, step::GraveGuarded(call, copies(call)), 2);
  if (placed.size() != 2) return;
  for (Card card : placed) {
    Duel::MoveToField(card, call.tp, {.to = call.tp, .location = LOCATION_SZONE});
  }
  Query revealed = Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return sacred_beast::Is(c) && c.IsLevel(10) && !c.IsPublic();
  });
  Query field = Own(call.tp, LOCATION_DECK).Where([tp = call.tp](Card c) {
    return c.IsCode(kFieldSpell) && !c.IsForbidden() && c.CheckUniqueOnField(tp);
  });
  if (!Duel::IsExistingMatchingCard(revealed) || !Duel::IsExistingMatchingCard(field) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card shown = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealed);
  if (!shown) return;
  Duel::BreakEffect();
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleHand(call.tp);
  Card spell = step::SelectOne(call.tp, HINTMSG_TOFIELD, field);
  if (!spell) return;
  Duel::BreakEffect();
  Duel::PlaceFieldSpell(spell, call.tp);
}

static bool thcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetTarget(placetg)
      .SetOperation(placeop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE | PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::ReturnSelfToHand())
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, kFieldSpell},
          .listed_series = {SET_SACRED_BEAST}};
}

}  // namespace c1259915
