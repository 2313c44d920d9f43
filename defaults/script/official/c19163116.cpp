// If this card is sent from your hand to the Graveyard: you can target 1 Level 4 or lower Normal
// monster in your Graveyard; Special Summon it.
#include "card_script.h"

namespace c19163116 {

constexpr Passcode id = 19163116;

static bool condition(const Call& call) {
  return call.Handler().GetPreviousLocation() == LOCATION_HAND;
}

static Query normal_monsters(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card m) { return m.IsType(TYPE_NORMAL) && m.IsLevelBelow(4); })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON,
                                normal_monsters(call));
}

static void operation(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19163116
