// Flip: you can target 1 Spell or Trap on the field; destroy it. You can use this effect of this
// card's name only once per turn. If this face-up card you control leaves the field because of an
// opponent's card effect, other than to the Deck: you can Special Summon 2 Krawler monsters with
// different names, other than a card of this name, from your Deck in face-down Defense Position.
// You can use this effect of this card's name only once per turn.
#include "families/krawler.h"

namespace c15710054 {

constexpr Passcode id = 15710054;

static void initial_effect(Card c) {
  krawler::FlipEffect(c, id)
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD, &Card::IsSpellTrap)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();

  krawler::AddLeaveSummon(c, id);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_KRAWLER}};
}

}  // namespace c15710054
