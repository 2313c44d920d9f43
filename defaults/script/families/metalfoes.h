// What the Metalfoes cards share: the Pendulum effect that destroys one of your face-up cards to
// Set a Metalfoes Spell/Trap from the Deck, and the test of a destruction on the field.
#pragma once

#include "card_script.h"

namespace metalfoes {

inline bool Is(Card c) { return c.IsSetCard(SET_METALFOES); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsSpellTrap(Card c) { return Is(c) && c.IsSpellTrap(); }

// Destroyed by battle or by a card effect while it was on the field.
inline bool DestroyedOnField(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT | REASON_BATTLE) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

// A face-up card of yours that may be destroyed so that a Metalfoes Spell/Trap can be Set: with no
// Spell & Trap Zone free, one that stands in one of them frees a zone for it.
inline Query Destroyable(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_ONFIELD).Except(call.Handler()).Where([tp](Card c) {
    if (!c.IsFaceup()) return false;
    bool frees_zone = Duel::GetLocationCount(tp, LOCATION_SZONE) == 0 &&
                      c.IsLocation(LOCATION_SZONE) && c.GetSequence() < 5;
    return Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Where([frees_zone](Card s) {
      return IsSpellTrap(s) && s.IsSSetable(frees_zone);
    }));
  });
}

// Once per turn: target 1 other face-up card you control; destroy it, and if you do, Set 1
// Metalfoes Spell/Trap directly from your Deck.
inline Effect AddDestroyAndSet(Card c, Passcode id) {
  return Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Destroyable(call));
      })
      .SetOperation([](const Call& call) {
        Card tc = step::RelatedTarget(call);
        if (!step::RelatedSelf(call) || !tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
        Card set =
            step::SelectOne(call.tp, HINTMSG_SET, Own(call.tp, LOCATION_DECK).Where([](Card s) {
              return IsSpellTrap(s) && s.IsSSetable(false);
            }));
        if (set) Duel::SSet(call.tp, set);
      })
      .Register();
}

}  // namespace metalfoes
