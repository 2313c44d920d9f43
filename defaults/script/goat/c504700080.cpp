// Cannot be Special Summoned. During damage calculation only, this card gains ATK equal to the
// original ATK of the monster it battles. During the End Phase of a turn in which this card
// battled: banish it.
#include "card_script.h"

namespace c504700080 {

constexpr Passcode id = 504700080;

// Back on the field after it left the battle, either this card or the monster it battled is a new
// card that battles nothing, though the battle's records still name it.
static bool atkcon(Effect e) {
  Card c = e.GetHandler();
  if (Duel::GetCurrentPhase() != PHASE_DAMAGE_CAL || !c.IsRelateToBattle()) return false;
  Card battled = c.GetBattleTarget();
  return battled && battled.IsRelateToBattle();
}

static int atkval(Effect e) { return e.GetHandler().GetBattleTarget().GetBaseAttack(); }

static bool rmcon(const Call& call) { return call.Handler().GetBattledGroupCount() > 0; }

static void rmop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::Remove(c, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(atkval)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(rmcon)
      .SetOperation(rmop)
      .Register();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700080
