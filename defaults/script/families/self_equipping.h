// Shared by the cards that equip themselves as their activation resolves.
#pragma once

#include "card_script.h"

namespace self_equipping {

inline bool IsEquipped(Effect e) { return static_cast<bool>(e.GetHandler().GetEquipTarget()); }

// The resolving card is still related, and not bound for the Graveyard.
inline bool IsStaying(const Call& call) {
  return step::RelatedSelf(call) && !call.Handler().IsStatus(STATUS_LEAVE_CONFIRMED);
}

// An equip limit that lets the card follow its monster to the other side.
inline bool OwnOrPresentMonster(Effect e, Card monster) {
  return monster.IsControler(e.GetHandlerPlayer()) || monster == e.GetHandler().GetEquipTarget();
}

// As step::LimitEquipTo, but the limit is the equip card's own effect.
inline void LimitToLabelled(Card equip, Card monster) {
  auto is_labelled = [](Effect e, Card c) { return c == e.GetLabelObject<Card>(); };
  step::LimitEquip(equip, is_labelled).SetLabelObject(monster);
}

}  // namespace self_equipping
