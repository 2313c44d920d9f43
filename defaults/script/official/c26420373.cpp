// Pendulum Effect: you can send 1 Speedroid Tuner from your hand or field to the Graveyard; raise
// or lower this card's Pendulum Scales by that monster's original Level until the end of this turn
// (not below 1). Once per turn. Monster Effect: if neither player controls a monster, you can
// Special Summon this card from your hand; you can Special Summon this card this way only once per
// turn. If this card is Tribute Summoned: you can target 1 Level 4 or lower Speedroid monster in
// your Graveyard; Special Summon it. Your opponent's monsters cannot target other face-up Speedroid
// monsters for attacks.
#include "families/speedroid.h"

namespace c26420373 {

constexpr Passcode id = 26420373;

static Query tuners(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
    return speedroid::Is(c) && c.IsType(TYPE_TUNER) && c.IsAbleToGraveAsCost();
  });
}

static bool sccost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(tuners(call));
  Card tuner = step::SelectOne(call.tp, HINTMSG_TOGRAVE, tuners(call));
  call.e.SetLabel(tuner.GetOriginalLevel());
  Duel::SendtoGrave(tuner, REASON_COST);
  return true;
}

static void scop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  int level = call.e.GetLabel();
  int left = c.GetLeftScale();
  int amount = level;
  // At scale 1 the scales can only rise.
  if (left == 1) {
    Duel::SelectOption(call.tp, {aux::Stringid(id, 1)});
  } else if (Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)}) == 1) {
    amount = -std::min(level, left - 1);
  }
  step::Give(c, c, EFFECT_UPDATE_LSCALE, amount, RESETS_STANDARD_DISABLE_PHASE_END);
  step::Give(c, c, EFFECT_UPDATE_RSCALE, amount, RESETS_STANDARD_DISABLE_PHASE_END);
}

static bool proccon(Effect, Card c) {
  if (!c) return true;
  return Duel::GetFieldGroupCount(PLAYER_0, LOCATION_MZONE, LOCATION_MZONE) == 0 &&
         Duel::GetLocationCount(c.GetControler(), LOCATION_MZONE) > 0;
}

static bool spcon(const Call& call) { return call.Handler().IsTributeSummoned(); }

static bool revived(Card c) { return speedroid::Is(c) && c.IsMonster() && c.IsLevelBelow(4); }

static bool shielded(Effect e, Card target) {
  return target.IsFaceup() && speedroid::Is(target) && target != e.GetHandler();
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(sccost)
      .SetOperation(scop)
      .Register();

  SummonProcedure(c, LOCATION_HAND)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(proccon)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 3))
      .SetCondition(spcon)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revived)))
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(shielded)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPEEDROID}};
}

}  // namespace c26420373
