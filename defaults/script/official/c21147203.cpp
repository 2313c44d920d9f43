// You can banish 1 other card from your hand: Special Summon this card from your hand. You can
// banish 1 face-up Level 4 or lower monster you control: Special Summon 1 monster from your Deck
// of its original Type and Attribute whose Level is 1 or 2 below its original Level. You can use
// each effect of this card's name only once per turn.
#include "card_script.h"

namespace c21147203 {

constexpr Passcode id = 21147203;

static Query others_in_hand(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Except(call.Handler());
}

// What the banished monster was, by its printed data.
struct Stored {
  Race race = RACE_NONE;
  Attribute attribute = ATTRIBUTE_NONE;
  int level = 0;
};

static Stored StoredOf(Card c) {
  return {c.GetOriginalRace(), c.GetOriginalAttribute(), c.GetOriginalLevel()};
}

static Query matches(const Call& call, Stored stored) {
  return Own(call.tp, LOCATION_DECK)
      .Where([stored](Card c) {
        return c.GetOriginalRace() == stored.race && c.GetOriginalAttribute() == stored.attribute &&
               c.IsLevel({stored.level - 1, stored.level - 2});
      })
      .Where(step::Summonable(call));
}

static Query banishable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && c.IsLevelBelow(4) && c.IsAbleToRemoveAsCost() &&
           Duel::GetMZoneCount(call.tp, c) > 0 &&
           Duel::IsExistingMatchingCard(matches(call, StoredOf(c)));
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  Card monster = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call));
  call.e.GetChainData<Stored>() = StoredOf(monster);
  Duel::Remove(monster, POS_FACEUP, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Stored stored = call.e.GetChainData<Stored>();
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, matches(call, stored));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::Banish(others_in_hand))
      .Does(action::SummonSelf())
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21147203
