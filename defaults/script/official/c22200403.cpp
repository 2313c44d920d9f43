// Its effects grow with the number of cards in the Pendulum Zones. 1 or more: it gains 800 ATK and
// DEF. 2 or more: at the start of the Damage Step, destroy the Pendulum Summoned monster it
// battles. 3 or more: your opponent's monsters must attack, and must attack this card. 4: draw 1
// card when it destroys a monster by battle or by its own effect.
#include "card_script.h"

namespace c22200403 {

constexpr Passcode id = 22200403;

static int pendulum_count() {
  return Duel::GetFieldGroupCount(PLAYER_0, LOCATION_PZONE, LOCATION_PZONE);
}

static bool threshold(Effect e) { return pendulum_count() >= e.GetLabel(); }

static bool destg(const Call& call) {
  Card opponent = call.Handler().GetBattleTarget();
  if (call.IsProbe()) return opponent && opponent.IsFaceup() && opponent.IsPendulumSummoned();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(opponent));
  return true;
}

static void desop(const Call& call) {
  Card opponent = call.Handler().GetBattleTarget();
  if (opponent && opponent.IsRelateToBattle()) Duel::Destroy(opponent, REASON_EFFECT);
}

static bool only_this(Effect e, Card c) { return c == e.GetHandler(); }

static bool battledrcon(const Call& call) {
  return threshold(call.e) && call.Handler().IsRelateToBattle();
}

static bool effectdrcon(const Call& call) {
  return threshold(call.e) && (call.r & REASON_EFFECT) && call.re &&
         call.re.GetHandler() == call.Handler();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(800)
      .SetLabel(1)
      .SetCondition(threshold)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetLabel(2)
      .SetCondition(threshold)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Effect must = FieldEffect(c, LOCATION_MZONE, EFFECT_MUST_ATTACK)
                    .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                    .SetLabel(3)
                    .SetCondition(threshold)
                    .Register();
  must.Clone().SetCode(EFFECT_MUST_ATTACK_MONSTER).SetValue(only_this).Register();

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetLabel(4)
      .SetCondition(battledrcon)
      .Does(action::Forced(action::Draw(1)))
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetLabel(4)
      .SetCondition(effectdrcon)
      .Does(action::Forced(action::Draw(1)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22200403
