// During the Damage Step, before damage calculation, if a Yosenju monster you control battles an
// opponent's monster (Quick Effect): you can discard this card; that monster gains 1000 ATK until
// the end of this turn. You can use this effect of this card's name only once per turn. Once per
// turn by name: you can target 1 face-up Yosenju monster; it gains 1000 ATK until the end of this
// turn. If this card is Normal Summoned: return it to the hand during the End Phase.
#include "families/yosenju.h"

namespace c25244515 {

constexpr Passcode id = 25244515;

static bool handcon(const Call& call) {
  if (Duel::GetCurrentPhase() != PHASE_DAMAGE || Duel::IsDamageCalculated()) return false;
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  if (!attacker || !target) return false;
  // The side is the battle's: an attacker that has moved on since no longer tells it.
  Card mine = step::BattleSideOf(attacker) == call.tp ? attacker : target;
  if (!mine || !yosenju::Is(mine) || !mine.IsRelateToBattle()) return false;
  call.e.SetLabelObject(mine);
  return true;
}

static void handop(const Call& call) {
  Card mine = call.e.GetLabelObject<Card>();
  if (!mine || !mine.IsRelateToBattle() || !mine.IsFaceup() || !mine.IsControler(call.tp)) return;
  step::Give(call.Handler(), mine, EFFECT_UPDATE_ATTACK, 1000, RESETS_STANDARD_PHASE_END);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 1000, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(handcon)
      .SetCost(Cost::SelfDiscard)
      .SetOperation(handop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                      Both(LOCATION_MZONE).Where(yosenju::IsFaceupMonster));
      })
      .SetOperation(atkop)
      .Register();

  yosenju::AddEndPhaseReturn(c);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_YOSENJU}};
}

}  // namespace c25244515
