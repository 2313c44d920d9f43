// What the monsters that answer their own arrival in the Graveyard share.
#pragma once

#include "card_script.h"

namespace graveyard_arrivals {

// The card was face-down on its controller's field and an opponent's card effect moved it.
inline bool FacedownMovedByOpponent(const Call& call) {
  Card c = call.Handler();
  return call.rp != call.tp && c.IsPreviousControler(call.tp) &&
         c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEDOWN);
}

inline bool WasOnField(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_ONFIELD);
}

// The player's cards in the Deck and the Graveyard that pass the filter; at resolution those of
// the Graveyard are taken only where aux::NecroValleyFilter lets them.
inline QueryOf DeckOrGuardedGraveyard(Filter filter) {
  return [filter](const Call& call) {
    return step::GraveGuarded(call, Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(filter));
  };
}

// "Shuffle this card into the Deck": declared, then done if the card is still related.
inline bool ShuffleSelfTarget(const Call& call) {
  return call.IsProbe() || step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
}

// The number moved.
inline int ShuffleSelf(const Call& call) {
  Card c = step::RelatedSelf(call);
  return c ? Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT) : 0;
}

// Each face-up monster of the player's that passes the test gains 500 ATK until the reset.
inline void Boost(const Call& call, Filter test, ResetFlags reset) {
  Card c = call.Handler();
  for (Card monster :
       Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(test)))) {
    SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).SetReset(reset).RegisterOn(monster);
  }
}

// The player may not activate cards of the name kept in the lock's label this turn; `cards_only`
// leaves the effects of such cards usable.
inline void LockName(const Call& call, Passcode name, Side side, bool cards_only) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, side)
      .SetLabel(name)
      .SetValue(cards_only ? Callback([](Effect e, Effect re) {
        return re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.GetHandler().IsCode(e.GetLabel<Passcode>());
      })
                           : Callback([](Effect e, Effect re) {
                               return re.GetHandler().IsCode(e.GetLabel<Passcode>());
                             }))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

}  // namespace graveyard_arrivals
