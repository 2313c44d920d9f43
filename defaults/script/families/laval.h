// What the Laval cards share: the count of Laval cards in the Graveyard, the cost that banishes a
// Laval card from the Monster Zone or the Graveyard, the Synchro procedure of their Synchro
// monsters and the hand card that two of those send to the Graveyard when they arrive.
#pragma once

#include "card_script.h"

namespace laval {

inline bool Is(Card c) { return c.IsSetCard(SET_LAVAL); }

// A Laval card in the player's Graveyard other than those of that name.
inline bool HasOtherInGrave(Player player, Passcode name) {
  return Duel::IsExistingMatchingCard(
      Own(player, LOCATION_GRAVE).Where([name](Card c) { return Is(c) && c.GetCode() != name; }));
}

// A Laval card that the player could banish as a cost, from the Monster Zone (face-up, where
// monsters are banished from there in place of the Graveyard) or the Graveyard.
inline Query Banishable(Player player) {
  return Own(player, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return Is(c) && c.IsAbleToRemoveAsCost() && aux::SpElimFilter(c, {.faceup = true});
  });
}

// Banish 1 such card, face-up.
inline bool BanishCost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(Banishable(call.tp));
  Group banished = step::Select(call.tp, HINTMSG_REMOVE, Banishable(call.tp));
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  return true;
}

// 1 Tuner + 1 or more non-Tuner FIRE monsters.
inline void AddSynchroProcedure(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfAttribute(ATTRIBUTE_FIRE))});
}

// If this card is Synchro Summoned: send 1 card from your hand to the Graveyard.
inline Effect AddHandToGrave(Card c, Passcode id) {
  return ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCondition([](Effect e) { return e.GetHandler().IsSynchroSummoned(); })
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return true;
        Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
        return true;
      })
      .SetOperation([](const Call& call) {
        Group sent = step::Select(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_HAND));
        Duel::SendtoGrave(sent, REASON_EFFECT);
      })
      .Register();
}

}  // namespace laval
