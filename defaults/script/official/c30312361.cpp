// Once per turn: target 1 Effect Monster in your Graveyard; banish it, and until the End Phase this
// card has its name, base ATK and effects. The opponent takes no battle damage from this card.
#include "card_script.h"

namespace c30312361 {

constexpr Passcode id = 30312361;

// A flag beside the count limit, so that a copy of this effect gives no further use.
static bool cost(const Call& call) {
  if (call.IsProbe()) return !call.Handler().HasFlagEffect(id);
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  return true;
}

static bool rmfilter(Card c) {
  return c.IsType(TYPE_EFFECT) && c.IsAbleToRemove() && aux::SpElimFilter(c, {.faceup = true});
}

static bool target(const Call& call) {
  Query monsters =
      Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(rmfilter).Except(call.Handler());
  return step::TargetAndDeclareForPlayer(call, CATEGORY_REMOVE, HINTMSG_REMOVE, monsters);
}

static void end_copy(const Call& call) {
  Card c = call.Handler();
  c.ResetEffect(call.e.GetLabel(), RESET_COPY);
  c.ResetEffect(RESET_DISABLE, RESET_EVENT);
  call.e.GetLabelObject<Effect>().Reset();
  Duel::HintSelection(c);
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Passcode code = tc.GetOriginalCode();
  Effect name = step::Give(c, c, EFFECT_CHANGE_CODE, code, RESETS_STANDARD_PHASE_END,
                           EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(c, c, EFFECT_SET_BASE_ATTACK, tc.GetBaseAttack(), RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
  int copy = c.CopyEffect(code, RESETS_STANDARD_PHASE_END);
  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetLabel(copy)
      .SetLabelObject(name)
      .SetOperation(end_copy)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_NO_BATTLE_DAMAGE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30312361
