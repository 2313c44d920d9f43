// What the monsters that answer their own battle damage share.
#pragma once

#include "card_script.h"

namespace battle_damage_dealers {

// The battle damage was the opponent's.
inline bool OpponentTook(const Call& call) { return call.ep != call.tp; }

// ...and it came from a direct attack.
inline bool OpponentTookDirectly(const Call& call) {
  return OpponentTook(call) && !Duel::GetAttackTarget();
}

// The trigger on the damage this card's battle dealt, with its first description.
inline Effect DamageTrigger(Card c, bool forced, Passcode id) {
  Effect e =
      forced ? ForcedTrigger(c, EVENT_BATTLE_DAMAGE) : OptionalTrigger(c, EVENT_BATTLE_DAMAGE);
  return e.SetDescription(aux::Stringid(id, 0));
}

// A target step that declares the discard of `count` cards from the opponent's hand.
inline bool DeclareDiscard(const Call& call, int count) {
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), count));
  return true;
}

inline void Discard(const Group& cards) {
  if (!cards.empty()) Duel::SendtoGrave(cards, REASON_EFFECT | REASON_DISCARD);
}

}  // namespace battle_damage_dealers
