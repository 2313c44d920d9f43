// 2 Level 8 monsters. Once per turn: you can detach 1 material from this card to target 1 face-up
// monster your opponent controls; take control of it until the End Phase. While you control it
// so, its effects are negated, its ATK is 3000 and its name is this card's. Your other monsters
// cannot attack directly this turn.
#include "card_script.h"
#include "families/cipher.h"

namespace c18963306 {

constexpr Passcode id = 18963306;

// The monster is still controlled through this card's take-over.
static bool taken(Effect e) {
  for (Effect control : e.GetHandler().GetCardEffect(EFFECT_SET_CONTROL)) {
    if (control.GetOwner() == e.GetOwner()) return true;
  }
  return false;
}

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsControlerCanBeChanged();
  });
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
}

static void operation(const Call& call) {
  Card c = call.Handler();
  cipher::ForbidOthersDirectAttack(call, c.GetFieldID());
  Card tc = step::FaceupTarget(call);
  if (!tc || Duel::GetControl(tc, call.tp, {.until = PHASE_END}) == 0) return;
  Duel::NegateRelatedChain(tc, RESET_TURN_SET);
  for (auto [code, value] : {std::pair<Code, int>(EFFECT_DISABLE, 0),
                             {EFFECT_DISABLE_EFFECT, 0},
                             {EFFECT_SET_ATTACK_FINAL, 3000},
                             {EFFECT_CHANGE_CODE, id}}) {
    Effect lasting = SingleEffect(c, code).SetCondition(taken).SetReset(RESETS_STANDARD_PHASE_END);
    if (code == EFFECT_SET_ATTACK_FINAL || code == EFFECT_CHANGE_CODE) lasting.SetValue(value);
    lasting.RegisterOn(tc);
  }
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 8, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18963306
