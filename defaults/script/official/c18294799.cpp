// If you control no monsters, or your opponent controls a face-up monster with 2000 or more ATK:
// you can Special Summon this card from your hand, and 1 Level 8 LIGHT or DARK Dragon from your
// Deck in Defense Position, except one of this name, with its effects negated. You cannot Special
// Summon from the Extra Deck the turn you activate this effect, except Dragon Xyz Monsters. Once
// per turn.
#include "card_script.h"

namespace c18294799 {

constexpr Passcode id = 18294799;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool dragon_xyz(Card c) { return c.IsRace(RACE_DRAGON) && c.IsType(TYPE_XYZ); }

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 ||
         Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where([](Card m) {
           return m.IsFaceup() && m.IsAttackAbove(2000);
         }));
}

static Query dragons(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card m) {
        return m.IsLevel(8) && m.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK) &&
               m.IsRace(RACE_DRAGON) && !m.IsCode(id);
      })
      .Where(step::Summonable(call, kInDefense));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonAtOnce(call.tp, 2) &&
           Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 2 && step::CanSummonSelf(call) &&
           Duel::IsExistingMatchingCard(dragons(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(2, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || step::IsOneAtATime(call.tp)) return;
  if (Duel::SpecialSummonStep(c, call.tp) && step::HasRoom(call.tp)) {
    Card dragon = step::SelectOne(call.tp, HINTMSG_SPSUMMON, dragons(call));
    if (dragon && Duel::SpecialSummonStep(dragon, call.tp, kInDefense)) {
      dragon.NegateEffects(c);
    }
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetCost(Cost::SummonFromExtraOnly(id, dragon_xyz, aux::Stringid(id, 1)))
      .SetTarget(sptg)
      .SetOperation(spop)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c18294799
