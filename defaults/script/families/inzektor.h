// What the Inzektor cards share: the monsters that equip an Inzektor monster from the hand or
// Graveyard to themselves, and bind it there.
#pragma once

#include "card_script.h"

namespace inzektor {

inline bool Is(Card c) { return c.IsSetCard(SET_INZEKTOR); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

// Once per turn: you can equip 1 Inzektor monster from your hand or Graveyard to this card.
inline Effect AddEquipFromHandOrGrave(Card c, Passcode id) {
  auto equip = [](Card self, Effect e, Player tp, Card other) {
    self.EquipByEffectAndLimitRegister(e, tp, other, 0, true);
  };
  auto pieces = [](const Call& call) {
    return Own(call.tp, LOCATION_GRAVE | LOCATION_HAND).Where([](Card other) {
      return IsMonster(other) && !other.IsForbidden();
    });
  };
  auto target = [pieces](const Call& call) {
    if (call.IsProbe()) {
      return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
             Duel::IsExistingMatchingCard(pieces(call));
    }
    Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, PLAYER_0, LOCATION_GRAVE | LOCATION_HAND));
    return true;
  };
  auto operation = [pieces, equip](const Call& call) {
    if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
    Card self = step::RelatedSelf(call);
    if (!self || self.IsFacedown()) return;
    Card other = step::SelectOne(call.tp, HINTMSG_EQUIP, step::GraveGuarded(call, pieces(call)));
    if (other) equip(self, call.e, call.tp, other);
  };
  Effect effect = Ignition(c, LOCATION_MZONE)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_EQUIP)
                      .SetCountLimit(1)
                      .SetTarget(target)
                      .SetOperation(operation)
                      .Register();
  aux::AddEREquipLimit(
      c, effect,
      {.accepts = [](Card other, Card, Player tp) { return other.IsControler(tp) && Is(other); },
       .equip = equip});
  return effect;
}

}  // namespace inzektor
