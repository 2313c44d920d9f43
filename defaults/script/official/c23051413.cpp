// Once per turn, when your opponent activates a card or effect while this card is attacking
// (Quick Effect): you can target 1 Naturia card in your Graveyard; Special Summon it.
#include "families/naturia.h"

namespace c23051413 {

constexpr Passcode id = 23051413;

// Back on the field after it left, this card is a new card and no attacker, though the battle still
// names it.
static bool condition(const Call& call) {
  return call.rp == call.Opponent() && step::BattlingAttacker() == call.Handler();
}

static bool target(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE).Where(naturia::Is).Where(step::Summonable(call));
  if (call.chkc) return step::CanTarget(call, revived);
  if (call.IsProbe()) return step::HasRoom(call.tp) && step::CanTarget(call, revived);
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c23051413
