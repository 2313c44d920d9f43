// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand while there are 8 or
// more Link monsters with different names face-up in the Monster Zones and Graveyards. Its
// Special Summon cannot be negated. You cannot Special Summon this card if you Special Summoned
// this turn, nor other monsters the turn you Special Summon it. If this card is Special Summoned:
// shuffle all other monsters on the field, in the Graveyards and face-up banished into the Decks.
// Cards and effects cannot be activated in response.
#include "card_script.h"

namespace c17469113 {

constexpr Passcode id = 17469113;

static bool eight_links(const Call&) {
  Group links = Duel::GetMatchingGroup(Both(LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.IsFaceup() && c.IsLinkMonster();
  }));
  return links.GetClassCount(&Card::GetCode) >= 8;
}

static bool spcost(Effect, Card, Player tp) {
  return Duel::GetActivityCount(tp, ACTIVITY_SPSUMMON) == 0;
}

static void spcostop(const Call& call) {
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 1), EFFECT_FLAG_OATH);
}

static bool tdfilter(Card c) {
  return c.IsMonster() && (c.IsFaceup() || !c.IsLocation(LOCATION_REMOVED));
}

static Group shuffled(const Call& call) {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE | LOCATION_GRAVE | LOCATION_REMOVED)
                                    .Where(tdfilter)
                                    .Except(call.Handler()));
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return true;
  Group cards = shuffled(call);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(cards));
  Duel::SetChainLimit(false);
  return true;
}

static void tdop(const Call& call) {
  Group cards = shuffled(call);
  if (!cards.empty()) Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  FreeProcedure(c, LOCATION_HAND, eight_links).AddProperty(EFFECT_FLAG_CANNOT_DISABLE).Register();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_DISABLE_SPSUMMON).SetProperty(EFFECT_FLAG_UNCOPYABLE).Register();

  SingleEffect(c, EFFECT_SPSUMMON_COST)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCost(spcost)
      .SetOperation(spcostop)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17469113
