// Tribute 1 Cyber Angel Ritual Monster from your hand or field, then target 1 other face-up LIGHT
// Fairy monster you control: it gains ATK and DEF equal to the Tributed monster's Level x 200 until
// the end of this turn. If it battles a monster summoned from the Extra Deck this turn, that
// monster's effects are negated until the end of the Battle Phase. You can activate only 1 card of
// this name per turn, and not after damage calculation.
#include "card_script.h"

namespace c27331568 {

constexpr Passcode id = 27331568;

static bool light_fairy(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_FAIRY);
}

static Query fairies(Player tp) { return Own(tp, LOCATION_MZONE).Where(light_fairy); }

static bool condition(const Call&) {
  return !(Duel::IsPhase(PHASE_DAMAGE) && Duel::IsDamageCalculated());
}

static TributeOptions tributes(const Call& call) {
  return {.filter =
              [tp = call.tp](Card c) {
                return c.IsRitualMonster() && c.IsSetCard(SET_CYBER_ANGEL) && c.IsReleasable() &&
                       Duel::IsExistingTarget(fairies(tp).Except(c));
              },
          .from_hand = true};
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributes(call));
  Group tributed = Duel::SelectReleaseGroupCost(call.tp, tributes(call));
  call.e.SetLabel(tributed.GetFirst().GetLevel());
  Duel::Release(tributed, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_ATKCHANGE, HINTMSG_FACEUP, fairies(call.tp));
}

static bool negcon(Effect e) {
  Card c = e.GetHandler();
  Card rival = c.GetBattleTarget();
  return (Duel::GetAttacker() == c || Duel::GetAttackTarget() == c) && rival &&
         rival.IsSummonLocation(LOCATION_EXTRA);
}

static void negop(Effect e) {
  step::NegateMonster(e.GetOwner(), e.GetHandler().GetBattleTarget(),
                      RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE);
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  if (tc.IsFaceup()) {
    int amount = call.e.GetLabel() * 200;
    step::Give(c, tc, EFFECT_UPDATE_ATTACK, amount, RESETS_STANDARD_PHASE_END);
    step::Give(c, tc, EFFECT_UPDATE_DEFENSE, amount, RESETS_STANDARD_PHASE_END);
  }
  Watcher(c, EVENT_BATTLE_START)
      .SetCondition(negcon)
      .SetOperation(negop)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CYBER_ANGEL}};
}

}  // namespace c27331568
