// 3 Level 9 monsters. Once per turn, if this card has a Cipher card as material: you can detach up
// to 3 materials from it; take control of that many face-up monsters your opponent controls until
// the End Phase. Their effects are negated, their ATK becomes 4500 and their name becomes this
// card's. Your other monsters cannot attack directly this turn.
#include "card_script.h"
#include "families/cipher.h"

namespace c12632096 {

constexpr Passcode id = 12632096;

static Query takeable(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAbleToChangeControler();
  });
}

static int free_for_control(Player tp) {
  return Duel::GetLocationCount(tp, LOCATION_MZONE, {.reason = LOCATION_REASON_CONTROL});
}

static bool condition(const Call& call) {
  return call.Handler().GetOverlayGroup().IsExists(cipher::IsCipher);
}

static int most(const Call& call) {
  int monsters = Duel::GetMatchingGroupCount(takeable(call.tp));
  return std::min({monsters, free_for_control(call.tp), 3});
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_CONTROL, {.count = call.e.GetLabel()});
  return true;
}

static void operation(const Call& call) {
  Card c = call.Handler();
  cipher::ForbidOthersDirectAttack(call, c.IsRelateToEffect(call.e) ? c.GetFieldID() : -1);
  int count = std::min(call.e.GetLabel(), free_for_control(call.tp));
  if (count <= 0 || Duel::GetMatchingGroupCount(takeable(call.tp)) < count) return;
  Group picked = step::Select(call.tp, HINTMSG_CONTROL, takeable(call.tp), count, count);
  if (picked.size() != count || Duel::GetControl(picked, call.tp, {.until = PHASE_END}) == 0) {
    return;
  }
  for (Card monster : Duel::GetOperatedGroup()) {
    monster.NegateEffects(c, RESET_CONTROL);
    step::Give(c, monster, EFFECT_SET_ATTACK_FINAL, 4500,
               RESET_EVENT | RESETS_STANDARD | RESET_CONTROL, EFFECT_FLAG_CANNOT_DISABLE);
    step::Give(c, monster, EFFECT_CHANGE_CODE, id, RESET_EVENT | RESETS_STANDARD | RESET_CONTROL,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 9, .count = 3});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::DetachFromSelf(
          1, most,
          [](const Call& call, const Group& detached) { call.e.SetLabel(detached.size()); }))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_CIPHER}};
}

}  // namespace c12632096
