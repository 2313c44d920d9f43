// While nothing is equipped to this card, you take no battle damage from its battles. While a card
// is equipped to it, it cannot be destroyed by battle, and battle damage you would take from its
// battles is inflicted on your opponent instead. If a card is equipped to this card: you can add 1
// Mikanko Equip Spell from your Deck to your hand. You can use this effect of this card's name only
// once per turn.
#include "families/mikanko.h"

namespace c18377261 {

constexpr Passcode id = 18377261;

static bool equipped(Effect e) { return mikanko::IsEquipped(e.GetHandler()); }

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return mikanko::Is(c) && c.IsType(TYPE_EQUIP) && c.IsSpell();
  });
}

static void initial_effect(Card c) {
  Effect avoid = SingleEffect(c, EFFECT_AVOID_BATTLE_DAMAGE)
                     .SetCondition(aux::NOT(equipped))
                     .SetValue(1)
                     .Register();
  Effect survive =
      avoid.Clone().SetCode(EFFECT_INDESTRUCTABLE_BATTLE).SetCondition(equipped).Register();
  survive.Clone().SetCode(EFFECT_REFLECT_BATTLE_DAMAGE).Register();

  OptionalTrigger(c, EVENT_EQUIP)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(searched, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MIKANKO}};
}

}  // namespace c18377261
