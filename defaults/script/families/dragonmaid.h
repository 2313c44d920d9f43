// What the Dragonmaid cards share: the Battle Phase exchange, in which a Dragonmaid on the field
// returns to the hand and a Dragonmaid of another Level takes its place.
#pragma once

#include "card_script.h"

namespace dragonmaid {

inline bool IsDragonmaid(Card c) { return c.IsSetCard(SET_DRAGONMAID); }
inline bool IsFaceupDragonmaid(Card c) { return c.IsFaceup() && IsDragonmaid(c); }
inline bool IsDragonmaidMonster(Card c) { return c.IsMonster() && IsDragonmaid(c); }

struct Exchange {
  Phase phase;    // PHASE_BATTLE_START or PHASE_BATTLE, the end of the Battle Phase
  Filter level;   // of the card brought
  Location from;  // where it comes from
  StringId description = STRING_NONE;
  bool needs_room_without_self = false;  // a zone must be free once this card has left
  bool shuffles_hand = false;            // before the card is chosen
};

// Once per turn by name, slot 1, at the start or the end of any Battle Phase.
inline void AddExchange(Card c, Passcode id, const Exchange& exchange) {
  auto brought = [exchange](const Call& call) {
    return Own(call.tp, exchange.from).Where([level = exchange.level](Card b) {
      return IsDragonmaid(b) && level(b);
    });
  };
  auto target = [exchange, brought](const Call& call) {
    Card c = call.Handler();
    if (call.IsProbe()) {
      if (exchange.needs_room_without_self && Duel::GetMZoneCount(call.tp, c) <= 0) return false;
      return c.IsAbleToHand() &&
             Duel::IsExistingMatchingCard(brought(call).Where(step::Summonable(call)));
    }
    step::Declare(call, CATEGORY_TOHAND, TheCards(c));
    return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, exchange.from));
  };
  auto operation = [exchange, brought](const Call& call) {
    Card c = step::RelatedSelf(call);
    if (!c || Duel::SendtoHand(c, REASON_EFFECT) == 0) return;
    if (!c.IsLocation(LOCATION_HAND) || !step::HasRoom(call.tp)) return;
    if (exchange.shuffles_hand) Duel::ShuffleHand(call.tp);
    step::SummonOne(call, step::GraveGuarded(call, brought(call)));
  };
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + exchange.phase)
      .SetDescription(exchange.description)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

}  // namespace dragonmaid
