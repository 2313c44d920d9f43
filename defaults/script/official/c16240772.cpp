// Target 1 Level 7 or higher Spellcaster you control; it is unaffected by other monsters' effects
// this turn, and during the Standby Phase of the next turn, send it to the Graveyard. Then, all
// face-up monsters your opponent controls lose ATK equal to its ATK, and if that makes any of them
// 0, destroy them. You can only activate 1 16240772 per turn.
#include "families/azamina.h"

namespace c16240772 {

// Splits the work between choosing a monster at activation and acting on it at resolution. The
// target step stores the choice, and the operation fetches it again, stopping if it is no longer a
// valid face-up target. Protection and the delayed send are attached together, while the ATK loss
// that follows uses the target's ATK even if that pair was skipped.
constexpr Passcode id = 16240772;

static Query spellcasters(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsLevelAbove(7) && c.IsRace(RACE_SPELLCASTER);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, spellcasters(call.tp));
  Group target = step::Target(call.tp, HINTMSG_TARGET, spellcasters(call.tp));
  // Both outcomes are declared as possible because the send happens on a later turn and the
  // destruction depends on ATK values at resolution.
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

// The monster's own effects still apply to it, as do Spell and Trap effects.
static bool unaffected(Effect e, Effect re) {
  return re.IsMonsterEffect() && re.GetOwner() != e.GetHandler();
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  if (!tc.IsImmuneToEffect(call.e)) {
    Effect immune = SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
                        .WhileIn(LOCATION_MZONE)
                        .SetDescription(aux::SystemString(3101))
                        .AddProperty(EFFECT_FLAG_CLIENT_HINT)
                        .SetValue(unaffected)
                        .SetReset(RESETS_STANDARD_PHASE_END);
    tc.RegisterEffect(immune);
    // Captured by value so the delayed condition can tell a later turn from this one. Activated in
    // the Draw Phase of turn 5, the reset count is 2, so the operation outlasts turn 5's Standby
    // Phase, where the condition fails, and runs in turn 6's. Activated in Main Phase 1, a count
    // of 1 is enough.
    int turn = Duel::GetTurnCount();
    aux::DelayedOperation(
        tc, call,
        {.phase = PHASE_STANDBY,
         .flag = id,
         .operation = [](const Group& cards,
                         const Call&) { Duel::SendtoGrave(cards, REASON_EFFECT); },
         .condition = [turn](const Group&, const Call&) { return Duel::GetTurnCount() != turn; },
         .reset_count = Duel::GetCurrentPhase() <= PHASE_STANDBY ? 2 : 1,
         .hint = aux::Stringid(id, 1)});
  }
  int x = tc.GetAttack();
  Query faceup = Own(call.Opponent(), LOCATION_MZONE).Where(&Card::IsFaceup);
  if (x == 0 || !Duel::IsExistingMatchingCard(faceup)) return;
  Duel::BreakEffect();
  Group zeroed;
  for (Card mc : Duel::GetMatchingGroup(faceup)) {
    // Monsters already at 0 are spared. With x at 2500, one at 2500 drops to 0 and is collected,
    // while one at 3000 stays at 500.
    int before = mc.GetAttack();
    Effect down = SingleEffect(call.Handler(), EFFECT_UPDATE_ATTACK)
                      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                      .SetValue(-x)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
    mc.RegisterEffect(down);
    if (before != 0 && mc.GetAttack() == 0) zeroed.AddCard(mc);
  }
  if (zeroed.empty()) return;
  Duel::BreakEffect();
  // Destruction waits until the loop ends, so every reduction lands first and the collected
  // monsters go together.
  Duel::Destroy(zeroed, REASON_EFFECT);
}

static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_TOGRAVE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMINGS_CHECK_MONSTER_E | TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16240772
