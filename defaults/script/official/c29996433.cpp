// While in Attack Position, this card cannot be destroyed by battle. At the end of the Damage Step,
// if this card was attacked while in Attack Position: change it to Defense Position. During each
// Standby Phase, while this card is in Defense Position: you can Special Summon 1 29996433 from
// your Deck. You can only use this effect of this card's name once per turn.
#include "card_script.h"

namespace c29996433 {

constexpr Passcode id = 29996433;

static bool in_attack(Effect e) { return e.GetHandler().IsAttackPos(); }

static bool poscon(const Call& call) {
  return Duel::GetAttackTarget() == call.Handler() && call.Handler().IsRelateToBattle();
}

static void posop(const Call& call) {
  Card c = call.Handler();
  if (c.IsAttackPos()) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
}

static bool spcon(const Call& call) { return call.Handler().IsDefensePos(); }

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(step::Summonable(call)).Where([](Card c) {
    return c.IsCode(id);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(copies(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, copies(call));
  if (tc) Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEUP});
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetValue(1)
      .SetCondition(in_attack)
      .Register();

  Watcher(c, EVENT_DAMAGE_STEP_END).SetCondition(poscon).SetOperation(posop).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE | PHASE_STANDBY)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c29996433
