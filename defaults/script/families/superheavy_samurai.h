// What the Superheavy Samurai cards share: the test of a Graveyard free of Spells and Traps, the
// equip from the hand or the Monster Zone to another of them, and the negation from the Graveyard.
#pragma once

#include "card_script.h"

namespace superheavy_samurai {

inline bool Is(Card c) { return c.IsSetCard(SET_SUPERHEAVY_SAMURAI); }

// The player's own Graveyard holds no Spell or Trap card; the opponent's does not count.
inline bool GraveIsClear(Player player) {
  return !Duel::IsExistingMatchingCard(Own(player, LOCATION_GRAVE).Where(&Card::IsSpellTrap));
}

// What the equipped card gives once it is equipped to `monster`.
using Bonus = void (*)(Card c, Card monster);

inline Query EquipTargets(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Except(call.Handler()).Where([](Card c) {
    return c.IsFaceup() && Is(c) && c.IsMonster();
  });
}

inline bool EquipTarget(const Call& call) {
  if (call.IsProbe() && !call.chkc && Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    return false;
  }
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_EQUIP, EquipTargets(call));
}

// Equips this card to the target and gives the bonus; when the target is no longer fit, or no Spell
// & Trap Zone is free, this card goes to the Graveyard instead.
template <Bonus bonus>
void EquipOperation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  if (c.IsLocation(LOCATION_MZONE) && c.IsFacedown()) return;
  Card tc = Duel::GetFirstTarget();
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc || !tc.IsControler(call.tp) ||
      tc.IsFacedown() || !tc.IsRelateToEffect(call.e)) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  if (Duel::Equip(call.tp, c, tc)) bonus(c, tc);
}

// "Target 1 face-up Superheavy Samurai monster you control; equip this card from your hand or your
// Monster Zone to it."
template <Bonus bonus>
Effect AddSelfEquip(Card c, StringId description = STRING_NONE) {
  return Ignition(c, LOCATION_HAND | LOCATION_MZONE)
      .SetDescription(description)
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(EquipTarget)
      .SetOperation(EquipOperation<bonus>)
      .Register();
}

// An equip limit to any Superheavy Samurai monster.
inline void LimitToFamily(Card c) {
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetValue([](Effect, Card monster) { return Is(monster); })
      .Register();
}

// From the Graveyard, banishing itself (Quick Effect): negate an activation and destroy its card.
inline Effect NegationFromGrave(Card c) {
  return Quick(c, LOCATION_GRAVE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCost(Cost::SelfBanish);
}

}  // namespace superheavy_samurai
