// Activate one of these; you can use each only once per turn by this card's name:
// - Special Summon 1 Level 6 or lower Radiant Typhoon monster from your Graveyard.
// - Add 1 of the typhoon Spell from your Deck or Graveyard to your hand.
// If this card is destroyed by an effect of the typhoon Spell: you can Set it.
#include "families/radiant_typhoon.h"

namespace c25940932 {

constexpr Passcode id = 25940932;

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card m) {
    return radiant_typhoon::Is(m) && m.IsLevelBelow(6) && summonable(m);
  });
}

static bool can_revive(const Call& call) {
  return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(revived(call));
}

static void declare_revival(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
}

static void revive(const Call& call) { step::SummonOne(call, revived(call)); }

static void initial_effect(Card c) {
  radiant_typhoon::AddTwoOptionActivation(
      c, id, {CATEGORY_SPECIAL_SUMMON, can_revive, declare_revival, revive});
  radiant_typhoon::AddSetAgain(c, id);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MYSTICAL_SPACE_TYPHOON},
          .listed_series = {SET_RADIANT_TYPHOON}};
}

}  // namespace c25940932
