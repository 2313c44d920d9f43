// Negate the effects of Trap Cards that target this card, and destroy them. This card can make a
// second attack each Battle Phase while your opponent controls a monster, unless it attacked
// directly. To Special Summon this card from the Graveyard, you must Tribute 1 Dragon monster.
#include "card_script.h"

namespace c504700164 {

constexpr Passcode id = 504700164;

constexpr Code kDoubleSnareMark = 3682106;

static void negate_targeting_trap(const Call& call) {
  step::NegateTargetingAndDestroy(call, [](Effect re) { return re.IsActiveType(TYPE_TRAP); });
}

static bool second_attack(Effect e) {
  Card c = e.GetHandler();
  return Duel::GetFieldGroupCount(c.GetControler(), LOCATION_NONE, LOCATION_MZONE) > 0 &&
         !c.IsDirectAttacked();
}

static bool dragon(Card c) { return c.IsRace(RACE_DRAGON); }

static bool spcost(Effect, Card, Player tp) {
  return Duel::CheckReleaseGroupCost(tp, {.filter = dragon});
}

static void spcop(const Call& call) {
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, {.filter = dragon}), REASON_EFFECT);
}

static void initial_effect(Card c) {
  // A lasting Trap that has this card among its targets.
  Callback targets_this = aux::HoldsHandlerAsTarget(&Card::IsTrap);
  FieldEffect(c, LOCATION_MZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_SZONE)
      .SetTarget(targets_this)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING).SetOperation(negate_targeting_trap).Register();
  FieldEffect(c, LOCATION_MZONE, EFFECT_SELF_DESTROY)
      .SetTargetRange(LOCATION_SZONE, LOCATION_SZONE)
      .SetTarget(targets_this)
      .Register();
  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).SetCondition(second_attack).Register();
  SingleEffect(c, EFFECT_SPSUMMON_COST)
      .WhileIn(LOCATION_GRAVE)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCost(spcost)
      .SetOperation(spcop)
      .Register();
  SingleEffect(c, kDoubleSnareMark)
      .WhileIn(LOCATION_MZONE)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700164
