// The listed monster + 1 or more Tuners
// Gains 300 ATK for each Tuner in the Graveyards. Your opponent's monsters with 1700 or less
// original ATK gain 1 Level. During the Main Phase (Quick Effect): you can banish 1 Tuner from your
// Graveyard, then target 1 card your opponent controls; negate its effects until the end of this
// turn. You can use this effect of this card's name only once per turn.
#include "families/kewl_tune.h"

namespace c15665977 {

constexpr Passcode id = 15665977;
constexpr Passcode kMaterial = 89392810;

static bool as_tuner(Card c, const AsMaterial& as) {
  return c.IsType(TYPE_TUNER, as) || static_cast<bool>(c.IsHasEffect(EFFECT_CAN_BE_TUNER));
}

static int boost(Effect, Card) {
  return 300 * Duel::GetMatchingGroupCount(Both(LOCATION_GRAVE).Where(kewl_tune::IsTuner));
}

static bool raised(Effect, Card c) { return c.GetBaseAttack() <= 1700; }

static bool discon(const Call&) { return Duel::IsMainPhase(); }

static bool distg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_NEGATE,
                                Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable));
}

static void disop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    tc.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, true);
  }
}

static void matcheck(Effect e, Card c) {
  int tuners = c.GetMaterial().FilterCount([](Card m) {
    return m.IsType(TYPE_TUNER) || static_cast<bool>(m.IsHasEffect(EFFECT_CAN_BE_TUNER));
  });
  if (tuners < 2) return;
  step::Give(e.GetHandler(), c, EFFECT_MULTIPLE_TUNERS, {},
             RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD) | RESET_PHASE | PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.tuner = [](Card, const AsMaterial&) { return false; },
                            .others = as_tuner,
                            .tuner_substitute = material::Named(kMaterial)});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(boost).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_LEVEL)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget(raised)
      .SetValue(1)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(discon)
      .SetCost(Cost::Banish(Yours(
          LOCATION_MZONE | LOCATION_GRAVE,
          [](Card t) { return kewl_tune::IsTuner(t) && aux::SpElimFilter(t, {.faceup = true}); })))
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kMaterial},
          .material = {kMaterial}};
}

}  // namespace c15665977
