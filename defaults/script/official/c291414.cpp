// You can Special Summon only 1 card of this name per turn. Cannot be used as Synchro Material,
// except for the Synchro Summon of a Majestic monster. On the field and in the Graveyard its name
// becomes that of 21159309. When you draw this card, while it is not revealed: you can Special
// Summon it; then, if you control a Level 8 or higher Dragon Synchro Monster, you can also Special
// Summon 1 Level 1 Dragon from your Deck.
#include "families/majestic.h"

namespace c291414 {

constexpr Passcode id = 291414;
constexpr Passcode kNamesake = 21159309;

static bool spcost(const Call& call) { return !call.IsProbe() || !call.Handler().IsPublic(); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static bool is_great_dragon(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_DRAGON) && c.IsSynchroMonster() && c.IsLevelAbove(8);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  if (!step::HasRoom(call.tp) ||
      !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(is_great_dragon))) {
    return;
  }
  Query dragons = Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card t) {
    return t.IsRace(RACE_DRAGON) && t.IsLevel(1) && summonable(t);
  });
  if (Card dragon = step::OfferFollowUp(call.tp, aux::Stringid(id, 1), HINTMSG_SPSUMMON, dragons)) {
    Duel::SpecialSummon(dragon, call.tp);
  }
}

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);
  majestic::AddSynchroLimit(c);

  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_GRAVE)
      .SetValue(kNamesake)
      .Register();

  OptionalTrigger(c, EVENT_DRAW)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetRange(LOCATION_HAND)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamesake},
          .listed_series = {SET_MAJESTIC}};
}

}  // namespace c291414
