// During the End Phase, if a face-up Koa'ki Meiru monster would be destroyed, you can destroy this
// card instead. When a face-up Koa'ki Meiru monster is destroyed during the End Phase: you can
// Special Summon 1 Koa'ki Meiru Token (Rock/EARTH/Level 4/ATK 1800/DEF 1800).
#include "families/koaki_meiru.h"

namespace c176392 {

constexpr Passcode id = 176392;
constexpr Passcode kToken = 176393;

static bool in_end_phase(const Call&) { return Duel::IsPhase(PHASE_END); }

static bool spared(Effect e, Card c) {
  return c != e.GetHandler() && c.IsFaceup() && koaki_meiru::Is(c);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    // One that is itself about to be destroyed cannot stand in for the others.
    return c.IsDestructable(call.e) && !c.IsStatus(STATUS_DESTROY_CONFIRMED) &&
           call.eg.IsExists([e = call.e](Card t) {
             return spared(e, t) && t.IsLocation(LOCATION_MZONE) && !t.IsReason(REASON_REPLACE);
           });
  }
  return step::PickSubstitute(call, Group(c));
}

static bool tokencon(const Call& call) {
  return Duel::IsPhase(PHASE_END) && call.eg.IsExists([](Card c) {
    return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP) &&
           c.IsPreviousSetCard(SET_KOAKI_MEIRU);
  });
}

static const MonsterData& token() {
  static const MonsterData data = {.code = kToken,
                                   .setcode = SET_KOAKI_MEIRU,
                                   .attack = 1800,
                                   .defense = 1800,
                                   .level = 4,
                                   .race = RACE_ROCK,
                                   .attribute = ATTRIBUTE_EARTH};
  return data;
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE)
      .SetCondition(in_end_phase)
      .SetTarget(reptg)
      .SetValue(spared)
      .SetOperation(step::DestroySubstitute)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(tokencon)
      .Does(action::MakeTokens(token(), 1))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kToken},
          .listed_series = {SET_KOAKI_MEIRU}};
}

}  // namespace c176392
