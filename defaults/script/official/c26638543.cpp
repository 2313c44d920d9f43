// Pendulum effect, once per turn: target 1 other card in a Pendulum Zone with a different scale;
// this card has its scales until the end of the turn. Monster effects: while your two scales are
// equal, it gains 100 times that scale in ATK and DEF and can attack directly. If it inflicts
// battle damage by a direct attack: destroy all cards in the Pendulum Zones.
#include "families/pendulums.h"

namespace c26638543 {

constexpr Passcode id = 26638543;

static bool sctg(const Call& call) {
  Card c = call.Handler();
  Query scales = Both(LOCATION_PZONE).Except(c).Where([c](Card other) {
    return other.GetLeftScale() != c.GetLeftScale();
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, scales);
}

static void scop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc) return;
  step::Give(c, c, EFFECT_CHANGE_LSCALE, tc.GetLeftScale(), RESETS_STANDARD_PHASE_END);
  step::Give(c, c, EFFECT_CHANGE_RSCALE, tc.GetRightScale(), RESETS_STANDARD_PHASE_END);
}

static bool scales_match(Effect e) {
  pendulums::Scales scales(e.GetHandlerPlayer());
  return scales && scales.left.GetLeftScale() == scales.right.GetRightScale();
}

static int atkval(Effect, Card c) {
  return 100 * pendulums::Scales(c.GetControler()).left.GetLeftScale();
}

static bool descon(const Call& call) {
  return call.ep == call.Opponent() && !Duel::GetAttackTarget();
}

static bool destg(const Call& call) {
  return step::Declare(call, CATEGORY_DESTROY,
                       TheCards(Duel::GetMatchingGroup(Both(LOCATION_PZONE))));
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(sctg)
      .SetOperation(scop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(scales_match)
      .SetValue(atkval)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  SingleEffect(c, EFFECT_DIRECT_ATTACK).SetCondition(scales_match).Register();

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(descon)
      .Does(action::DestroyAll(Anyones(LOCATION_PZONE)))
      .SetTarget(destg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26638543
