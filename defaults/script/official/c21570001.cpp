// Target 1 face-up monster you control that has a Level: destroy it, and if you do, Special Summon
// from your Deck in Defense Position 1 monster of a lower original Level and of another original
// Attribute and race, with its effects negated. You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c21570001 {

constexpr Passcode id = 21570001;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query lesser_strangers(Player tp, Card monster) {
  return Own(tp, LOCATION_DECK).Where([monster](Card c) {
    return !c.IsOriginalAttribute(monster.GetOriginalAttribute()) &&
           !c.IsOriginalRace(monster.GetOriginalRace()) &&
           c.GetOriginalLevel() < monster.GetOriginalLevel();
  });
}

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([&call](Card c) {
    return c.IsFaceup() && c.HasLevel() && Duel::GetMZoneCount(call.tp, c) > 0 &&
           Duel::IsExistingMatchingCard(
               lesser_strangers(call.tp, c).Where(step::Summonable(call, kInDefense)));
  });
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, monsters) &&
         step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  step::SummonOneWith(call, lesser_strangers(call.tp, tc), step::ForceNegateOnArrival, kInDefense);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21570001
