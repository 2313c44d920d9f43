// Once per turn: lower this card's Level by 1, and Special Summon 1 Level 3 or lower WATER monster
// from your hand.
#include "card_script.h"

namespace c17201174 {

// The effect pays for a summon from the hand with one of its own card's Levels, both on resolving.
// The target step checks that each half is possible but changes nothing.
constexpr Passcode id = 17201174;

static Query monsters(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsLevelBelow(3) && c.IsAttribute(ATTRIBUTE_WATER);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    // A Level 2 monster may still drop to 1, but a Level 1 monster has no Level to give up.
    return call.Handler().IsLevelAbove(2) && step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(monsters(call.tp).Where(step::Summonable(call)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void spop(const Call& call) {
  Card c = step::FaceupSelf(call);
  // If the card is no longer there face-up, its Level cannot fall, so the summon is dropped too.
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_LEVEL, -1, RESET_EVENT | RESETS_STANDARD_DISABLE);
  step::SummonOne(call, monsters(call.tp));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17201174
