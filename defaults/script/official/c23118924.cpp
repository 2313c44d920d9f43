// While an EARTH monster is face-up on the field, the effects of a monster that this card destroys
// by battle are negated. While a WIND monster is face-up on the field, when this card destroys an
// opponent's monster by battle: it can attack once again in a row.
#include "card_script.h"

namespace c23118924 {

constexpr Passcode id = 23118924;

static bool face_up_on_field(Attribute attribute) {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_MZONE).Where(aux::FaceupFilter([attribute](Card c) {
        return c.IsAttribute(attribute);
      })));
}

static bool discon(const Call& call) {
  Card c = call.Handler();
  Card opponent = c.GetBattleTarget();
  return opponent && opponent.IsStatus(STATUS_BATTLE_DESTROYED) &&
         !c.IsStatus(STATUS_BATTLE_DESTROYED) && face_up_on_field(ATTRIBUTE_EARTH);
}

static void disop(const Call& call) {
  Card c = call.Handler();
  step::NegateMonster(c, c.GetBattleTarget(), RESET_EVENT | RESETS_STANDARD_EXC_GRAVE);
}

static bool atcon(const Call& call) {
  return aux::bdocon(call) && call.Handler().CanChainAttack() && face_up_on_field(ATTRIBUTE_WIND);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLED).SetCondition(discon).SetOperation(disop).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(atcon)
      .Does(action::AttackAgain())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23118924
