// Your opponent cannot target Spellcaster monsters you control with Trap effects. Once per turn by
// name (quick): you can target 1 face-up Magician Pendulum card you control and 1 card your
// opponent controls; destroy them, and if fewer than 2 were destroyed, you can send 1 card on the
// field to the Graveyard.
#include "families/magician.h"

namespace c1344018 {

constexpr Passcode id = 1344018;

static bool opponents_trap(Effect e, Effect re, Player rp) {
  return re.IsTrapEffect() && rp == e.GetHandler().GetControler().Opponent();
}

static Query own_magicians(Player tp) {
  return Own(tp, LOCATION_MZONE | LOCATION_PZONE).Where([](Card p) {
    return p.IsFaceup() && p.IsSetCard(SET_MAGICIAN) && p.IsType(TYPE_PENDULUM);
  });
}

static bool destg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(own_magicians(call.tp)) &&
           Duel::IsExistingTarget(Opposing(call.tp, LOCATION_ONFIELD));
  }
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, own_magicians(call.tp));
  targets.Merge(step::Target(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD)));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = targets, .count = 2});
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  int destroyed = Duel::Destroy(Duel::GetTargetCards(call.e), REASON_EFFECT);
  Query field = Both(LOCATION_ONFIELD);
  if (destroyed == 2 || !Duel::IsExistingMatchingCard(field) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Duel::BreakEffect();
  Group chosen = step::Select(call.tp, HINTMSG_TOGRAVE, field);
  Duel::HintSelection(chosen);
  Duel::SendtoGrave(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction([](Card m) { return m.IsRace(RACE_SPELLCASTER); }))
      .SetValue(opponents_trap)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAGICIAN}};
}

}  // namespace c1344018
