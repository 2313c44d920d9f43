// If you control no monsters, you can Special Summon this card from your hand. The first time each
// turn that an opponent's effect would destroy it, it is not destroyed. Equip Spells cannot target
// other monsters.
#include "card_script.h"

namespace c20011655 {

constexpr Passcode id = 20011655;

static bool indval(Effect e, Effect, Reason r, Player rp) {
  return (r & REASON_EFFECT) && rp == e.GetHandler().GetControler().Opponent();
}

static bool tgtg(Effect e, Card c) {
  return c != e.GetHandler() && c.IsMonster() && (c.IsFaceup() || !c.IsLocation(LOCATION_REMOVED));
}

static bool tgval(Effect, Effect targeting) {
  if (!targeting.IsSpellEffect() || !targeting.IsActiveType(TYPE_EQUIP)) return false;
  LinkInfo link = Duel::GetChainInfo();
  if (link.triggering_effect != targeting) return targeting.GetHandler().IsEquipSpell();
  return (link.triggering.type & TYPE_SPELL) && (link.triggering.type & TYPE_EQUIP);
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, when::None(Yours(LOCATION_MZONE)))
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(1)
      .SetValue(indval)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_RANGE | EFFECT_FLAG_SET_AVAILABLE)
      .SetTarget(tgtg)
      .SetValue(tgval)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20011655
