// You can activate a card of this name only once per turn. Pay 500 LP, then target 1 Vanquish
// Soul monster in your Graveyard; add it to your hand or Special Summon it in Defense Position.
#include "families/vanquish_soul.h"

namespace c27345070 {

constexpr Passcode id = 27345070;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static bool target(const Call& call) {
  Query monsters =
      Own(call.tp, LOCATION_GRAVE).Where([able = step::AbleToHandOrSummon(call, kDefense)](Card c) {
        return c.IsMonster() && vanquish_soul::Is(c) && able(c);
      });
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(monsters);
  Group target = step::Target(call.tp, HINTMSG_TARGET, monsters);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) step::ToHandOrSummon(call, tc, aux::Stringid(id, 1), kDefense);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::PayLP(500))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VANQUISH_SOUL}};
}

}  // namespace c27345070
