// Equip only to a monster your opponent controls. You control the equipped monster. During each
// of your opponent's Standby Phases, take 800 damage. Destroy this card while you control no
// face-up card of its archetype.
#include "card_script.h"

namespace c504700056 {

// One equip link carries everything here. The procedure picks the monster and announces the
// control change, a continuous equip effect then hands it over, so control lasts only while the
// card stays equipped. A forced trigger deals the damage, and a self-destroy condition watches the
// holder's own field.
constexpr Passcode id = 504700056;
constexpr Archetype kArchetype{0x45};

// The second test keeps the link alive: once control has passed, the monster is no longer the
// opponent's and the first test alone would refuse it.
static bool eqlimit(Effect e, Card monster) {
  return monster.IsControler(e.GetHandlerPlayer().Opponent()) ||
         e.GetHandler().GetEquipTarget() == monster;
}

static bool cttg(const Call& call, Card monster) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(monster));
  return true;
}

static Player controlval(Effect e) { return e.GetHandlerPlayer(); }

// No damage falls due while nothing is equipped or the equipped monster is immune to this effect.
static bool damcon(const Call& call) {
  Card equipped = call.Handler().GetEquipTarget();
  return Duel::GetTurnPlayer() != call.tp && equipped && !equipped.IsImmuneToEffect(call.e);
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.tp, 800);
}

static void damop(const Call& call) {
  if (step::RelatedSelf(call)) step::DamageTargetPlayer();
}

// Face-down cards of the archetype do not count, so turning the last face-up one down also meets
// this condition.
static bool descon(Effect e) {
  return !Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_ONFIELD).Where([](Card c) {
        return c.IsFaceup() && c.IsSetCard(kArchetype);
      }));
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, {.side = Side::Opponent,
                             .filter = [](Card m) { return m.IsControlerCanBeChanged(); },
                             .limit = eqlimit,
                             .target = cttg});

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_SZONE).SetCondition(descon).Register();

  EquipEffect(c, EFFECT_SET_CONTROL).SetValue(controlval).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {kArchetype}};
}

}  // namespace c504700056
