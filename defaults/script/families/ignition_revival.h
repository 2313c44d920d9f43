// Shared by the monsters whose cost frees the zone for the monster that they summon.
#pragma once

#include "card_script.h"

namespace ignition_revival {

// A whole target function for 1 monster in your Graveyard. `room` is the probe's zone test.
inline bool TargetToRevive(const Call& call, bool room, Filter filter,
                           const SummonOptions& options = {}) {
  if (call.IsProbe() && !call.chkc && !room) return false;
  Query monsters =
      Own(call.tp, LOCATION_GRAVE).Where(filter).Where(step::Summonable(call, options));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, monsters);
}

// Your free Main Monster Zones, with the one that this card stands in.
inline int ZonesWithoutSelf(const Call& call) {
  return Duel::GetLocationCount(call.tp, LOCATION_MZONE) + (call.Handler().IsInMainMZone() ? 1 : 0);
}

// Your face-up monsters that can be banished with this card as a cost, so that a zone is left free.
inline Query BanishPartners(const Call& call) {
  return Own(call.tp, LOCATION_MZONE)
      .Except(call.Handler())
      .Where([room = ZonesWithoutSelf(call) > 0](Card c) {
        return c.IsFaceup() && c.IsAbleToRemoveAsCost() && (room || c.IsInMainMZone());
      });
}

// Destroys the monster when any card of that name leaves the field.
inline void BindToName(Card source, Card monster, Passcode name) {
  Watcher(source, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetOperation([name](const Call& call) {
        if (!call.eg.IsExists([name](Card c) { return c.IsCode(name); })) return;
        Duel::Destroy(call.Handler(), REASON_EFFECT);
      })
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(monster);
}

// Once per turn: Tribute 1 other monster of the Attribute; Special Summon 1 of it from your hand,
// bound to the name `id`.
inline void AddTributeExchange(Card owner, Passcode id, Attribute attribute) {
  QueryOf in_hand = Yours(LOCATION_HAND, [attribute](Card c) { return c.IsAttribute(attribute); });
  auto cost = [attribute](const Call& call) {
    Filter tributes = [attribute, tp = call.tp, room = step::HasRoom(call.tp)](Card c) {
      return c.IsAttribute(attribute) && (room || c.IsInMainMZone(tp)) &&
             (c.IsFaceup() || c.IsControler(tp));
    };
    return Cost::TributeOther(1, tributes)(call);
  };
  auto target = [in_hand](const Call& call) {
    if (call.IsProbe()) {
      return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
             Duel::IsExistingMatchingCard(in_hand(call).Where(step::Summonable(call)));
    }
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
    return true;
  };
  auto operation = [in_hand, id](const Call& call) {
    if (Card monster = step::SummonOne(call, in_hand(call)))
      BindToName(call.Handler(), monster, id);
  };
  Ignition(owner, LOCATION_MZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

}  // namespace ignition_revival
