// Target 1 monster in either Graveyard: destroy 1 face-up WATER monster on its owner's field, and
// if you do, Special Summon the target there in Defense Position. Except in the turn this card was
// sent to the Graveyard, banish it from there, then target 1 WATER monster in either Graveyard: do
// the same, destroying any monster. Only 1 of these effects per turn by name, and only once.
#include "card_script.h"

namespace c30339825 {

constexpr Passcode id = 30339825;

// Which of the two monsters has to be WATER.
enum class Water { Destroyed, Revived };

static Query in_the_way_of(Card revived, Water water) {
  return Own(revived.GetOwner(), LOCATION_MZONE).Where([water](Card c) {
    return Duel::GetMZoneCount(c.GetControler(), c) > 0 &&
           (water == Water::Revived || (c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WATER)));
  });
}

static Action exchange(Water water) {
  auto target = [water](const Call& call) {
    Query monsters = Both(LOCATION_GRAVE).Where([water](Card c) {
      return (water == Water::Destroyed || c.IsAttribute(ATTRIBUTE_WATER)) &&
             Duel::IsExistingMatchingCard(in_the_way_of(c, water));
    });
    return step::TargetToSummon(call, monsters, {.position = POS_FACEUP_DEFENSE}, call.tp);
  };
  auto operation = [water](const Call& call) {
    Card tc = step::RelatedTarget(call);
    if (!tc) return;
    Card victim = step::SelectOne(call.tp, HINTMSG_DESTROY, in_the_way_of(tc, water));
    if (!victim) return;
    Duel::HintSelection(victim);
    if (Duel::Destroy(victim, REASON_EFFECT) == 0) return;
    Duel::SpecialSummon(tc, call.tp, {.to = tc.GetControler(), .position = POS_FACEUP_DEFENSE});
  };
  return {CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON, EFFECT_FLAG_CARD_TARGET, target, operation};
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(exchange(Water::Destroyed))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .Does(exchange(Water::Revived))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30339825
