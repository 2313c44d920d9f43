// Once per turn by name: send 1 face-up Spell or Trap you control to the Graveyard, then target 1
// Level 4 or lower Insect in your Graveyard; Special Summon it in Defense Position.
#include "card_script.h"
#include "families/ignition_revival.h"

namespace c30587695 {

constexpr Passcode id = 30587695;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query spcost_cards(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([room = step::HasRoom(call.tp)](Card c) {
    return c.IsFaceup() && c.IsSpellTrap() && (room || c.IsInMainMZone());
  });
}

static bool spfilter(Card c) { return c.IsLevelBelow(4) && c.IsRace(RACE_INSECT); }

static bool sptg(const Call& call) {
  return ignition_revival::TargetToRevive(
      call, Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1, spfilter, kInDefense);
}

static void spop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp, kInDefense);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(spcost_cards))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30587695
