/*
 * Places a Field Spell first and only then spends its activation's count and cost, so that a
 * failed placement spends nothing.
 */
#include "field_spells.h"

bool Duel::PlaceFieldSpell(Card card, Player player, Player to) {
  return card && MoveToField(card, player, {.to = to, .location = LOCATION_FZONE});
}

bool Duel::ActivateFieldSpell(Card card, const Call& call) {
  if (!PlaceFieldSpell(card, call.tp)) return false;
  if (Effect activation = card.GetActivateEffect()) {
    activation.UseCountLimit(call.tp);
    activation.GetCost()(call.With(activation));
  }
  return true;
}
