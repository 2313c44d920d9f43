// What the Dragunity cards share: Dragons that become Equip Cards, and the bodies that carry them.
#pragma once

#include "card_script.h"

namespace dragunity {

inline bool IsMember(Card c) { return c.IsSetCard(SET_DRAGUNITY); }
inline bool IsDragon(Card c) { return IsMember(c) && c.IsMonster() && c.IsRace(RACE_DRAGON); }
inline bool IsWingedBeast(Card c) {
  return IsMember(c) && c.IsMonster() && c.IsRace(RACE_WINGEDBEAST);
}
// A piece that can be taken as an Equip Card.
inline bool IsSmallPiece(Card c) { return IsDragon(c) && c.IsLevelBelow(3) && !c.IsForbidden(); }

inline bool HasEquipRoom(Player player) {
  return Duel::GetLocationCount(player, LOCATION_SZONE) > 0;
}

// The equip limit that keeps `equip` on `monster`, its label, alone.
inline Effect LimitTo(Card equip, Card monster, EffectFlag property = EFFECT_FLAG_NONE) {
  return SingleEffect(equip, EFFECT_EQUIP_LIMIT)
      .SetProperty(property)
      .SetLabelObject(monster)
      .SetValue([](Effect e, Card c) { return c == e.GetLabelObject<Card>(); })
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(equip);
}

// A Synchro Monster's own equip, for AddEREquipLimit: the engine keeps the card on this monster.
inline void EquipToSelf(Card c, Effect e, Player tp, Card equip) {
  c.EquipByEffectAndLimitRegister(e, tp, equip);
}

// Cannot be material for the Synchro Summon of a monster that is not Dragunity.
inline void AddSynchroMaterialLimit(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue([](Effect, Card synchro) { return synchro && !IsMember(synchro); })
      .Register();
}

}  // namespace dragunity
