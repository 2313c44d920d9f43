// What the Blitzclique cards share: the two monsters' trade of a card on the field for a Thunder
// monster from the hand, and their searches when cards are destroyed by an effect.
#pragma once

#include "card_script.h"

namespace blitzclique {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BLITZCLIQUE); }

// A card whose leaving would give the player a free Main Monster Zone.
inline Filter Freeing(Player tp) {
  return [tp](Card c) { return Duel::GetMZoneCount(tp, Group(c)) > 0; };
}

inline Filter Thunder(const Call& call) {
  Filter summonable = step::Summonable(call);
  return [summonable](Card c) { return c.IsRace(RACE_THUNDER) && summonable(c); };
}

// The target of the destroy effect: 1 card in those places on either side that would free a zone,
// while the hand holds a Thunder monster to summon.
inline bool DestroyTarget(const Call& call, Location places) {
  Query targets = Places(call.tp, places, places).Where(Freeing(call.tp));
  if (call.chkc) return targets.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(targets) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(Thunder(call)));
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, targets);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

// Destroys the target and, if it was destroyed, summons a Thunder monster from the hand; then, in
// every case, Effect Monsters can be Special Summoned only from the hand for the rest of the turn.
inline void DestroyAndSummon(const Call& call, Passcode id) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::Destroy(tc, REASON_EFFECT) > 0 && step::HasRoom(call.tp)) {
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                                   Own(call.tp, LOCATION_HAND).Where(Thunder(call)));
    if (monster) Duel::SpecialSummon(monster, call.tp);
  }
  step::LockSpecialSummons(
      call,
      [](Card c) {
        return (c.IsEffectMonster() || c.IsOriginalType(TYPE_EFFECT)) &&
               !c.IsLocation(LOCATION_HAND);
      },
      aux::Stringid(id, 2));
}

// When cards are destroyed by an effect, while this card is in the Monster Zone: add 1 card that
// passes the filter from the Deck to the hand.
inline void AddSearch(Card c, Passcode id, Filter filter) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .AddProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) {
        return call.eg.IsExists([](Card d) { return d.IsReason(REASON_EFFECT); });
      })
      .Register();
}

}  // namespace blitzclique
