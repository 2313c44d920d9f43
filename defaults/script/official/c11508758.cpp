// When this card declares an attack on a monster while your opponent controls 2 or more monsters:
// you can target 1 face-up Attack Position monster they control that can attack; take control of
// it until the end of the Battle Phase, and it battles 1 of their monsters at once. It cannot
// attack directly, and this card cannot attack this time.
#include "card_script.h"

namespace c11508758 {

constexpr Passcode id = 11508758;

static bool filter(Card c) {
  return c.IsPosition(POS_FACEUP_ATTACK) && c.IsControlerCanBeChanged() && c.CanAttack();
}

static bool condition(const Call& call) {
  return Duel::GetAttackTarget() &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 1;
}

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(filter);
  if (call.chkc) return monsters.Matches(call.chkc);
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_CANNOT_DIRECT_ATTACK, {}, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
  Duel::AdjustInstantly(tc);
  if (Duel::GetControl(tc, call.tp, {.until = PHASE_BATTLE, .count = 1}) == 0) return;
  if (tc.CanAttack() && !tc.IsImmuneToEffect(call.e)) {
    Group attackable = tc.GetAttackableTarget().monsters;
    Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 1));
    if (!attackable.empty()) {
      Group battled = attackable.Select(call.tp, 1, 1);
      Duel::CalculateDamage(tc, battled.GetFirst());
    }
  }
  // Only the card that declared the attack is banned: one that has left the field since is a new
  // card.
  if (!step::RelatedSelf(call)) return;
  Effect ban = SingleEffect(c, EFFECT_CANNOT_ATTACK)
                   .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                   .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE);
  c.RegisterEffect(ban, true);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11508758
