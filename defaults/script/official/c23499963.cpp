// Add 1 Field Spell of the Springans from your Deck to your hand; or, if you control that Field
// Spell, add 1 Springans monster from your Deck to your hand and send another Springans monster
// from your Deck to the Graveyard instead. You can only activate 1 card of this name per turn.
#include "families/springans.h"

namespace c23499963 {

constexpr Passcode id = 23499963;

static Query field_spells(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(springans::kFieldSpell) && c.IsAbleToHand();
  });
}

static Query sendable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return springans::IsMonster(c) && c.IsAbleToGrave();
  });
}

// A Springans monster that leaves another to send.
static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([tp = call.tp](Card c) {
    return springans::IsMonster(c) && c.IsAbleToHand() &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Except(c).Where([](Card other) {
             return springans::IsMonster(other) && other.IsAbleToGrave();
           }));
  });
}

static bool mode_a(const Call& call) { return Duel::IsExistingMatchingCard(field_spells(call)); }

static bool mode_b(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_FZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsCode(springans::kFieldSpell);
         })) &&
         Duel::IsExistingMatchingCard(searchable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return mode_a(call) || mode_b(call);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  bool a = mode_a(call), b = mode_b(call);
  if (!a && !b) return;
  if (b && (!a || Duel::SelectYesNo(call.tp, aux::Stringid(id, 1)))) {
    Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searchable(call));
    if (!card || Duel::SendtoHand(card, REASON_EFFECT) == 0) return;
    Duel::ConfirmCards(call.Opponent(), card);
    Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable(call));
    if (sent) Duel::SendtoGrave(sent, REASON_EFFECT);
    return;
  }
  step::AddToHand(call.tp, field_spells(call));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TOGRAVE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {springans::kFieldSpell},
          .listed_series = {SET_SPRINGANS}};
}

}  // namespace c23499963
