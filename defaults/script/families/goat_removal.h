// What the GOAT variants of the removal and negation spells and traps share.
#pragma once

#include "card_script.h"

namespace goat_removal {

// ---- Destroying and banishing a face-down card, and every copy of it in both Decks

inline bool TargetFaceDown(const Call& call, const Filter& place) {
  Query cards = Both(LOCATION_ONFIELD).Where([place](Card c) {
    return place(c) && c.IsFacedown() && c.IsAbleToRemove();
  });
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, cards);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(target));
  return true;
}

// The target is destroyed and banished. If it proves to be of the kind, the copies of it in both
// Decks are banished too, then each player sees the other's Deck, and both Decks are shuffled.
inline void BanishByName(const Call& call, const Filter& kind) {
  Card target = step::RelatedTarget(call);
  if (!target || !target.IsFacedown()) return;
  if (Duel::Destroy(target, REASON_EFFECT, LOCATION_REMOVED) == 0 || !kind(target)) return;
  Passcode code = target.GetCode();
  Group copies =
      Duel::GetMatchingGroup(Places(call.tp, LOCATION_DECK, LOCATION_DECK).Where([code](Card c) {
        return c.IsCode(code);
      }));
  Duel::Remove(copies, POS_FACEUP, REASON_EFFECT);
  Duel::ConfirmCards(call.tp, Duel::GetFieldGroup(call.Opponent(), LOCATION_DECK));
  Duel::ConfirmCards(call.Opponent(), Duel::GetFieldGroup(call.tp, LOCATION_DECK));
  Duel::ShuffleDeck(call.tp);
  Duel::ShuffleDeck(call.Opponent());
}

// ---- Blasts that need the named monster, which may then not attack this turn

// The count of attacks declared by the monsters of that name, kept under the card's passcode.
inline void CountAttacksOf(Passcode id, Passcode named) {
  Duel::AddCustomActivityCounter(id, ACTIVITY_ATTACK, [named](Card m) { return !m.IsCode(named); });
}

// The cost: none of the player's monsters of that name has declared an attack this turn.
inline bool NoAttackYet(const Call& call, Passcode id) {
  return !call.IsProbe() || Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_ATTACK) == 0;
}

// Neither player's monsters of that name may declare an attack for the rest of the turn. The rule
// is the card's effect: a monster unaffected by it may still attack.
inline void ForbidAttacksOf(const Call& call, Passcode named) {
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::TargetBoolFunction([named](Card m) { return m.IsCode(named); }))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

// ---- Negation traps that answer a declared destruction

// The answered link declared the destruction of these very cards, and the test accepts them.
inline bool DeclaresDestruction(const Call& call,
                                const std::function<bool(const OperationInfo&)>& test) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(call.ev, CATEGORY_DESTROY);
  return info && !info->cards.empty() && test(*info);
}

}  // namespace goat_removal
