// 1 DARK Tuner + 1 Dragon non-Tuner. Cannot be destroyed by battle. When this card destroys an
// opponent's monster by battle and sends it to the Graveyard: it can attack a monster again in a
// row. Once per turn, in your Standby Phase: target 1 opponent's monster; halve its ATK, and the
// opponent takes that much damage.
#include "card_script.h"

namespace c21435914 {

constexpr Passcode id = 21435914;

static bool atcon(const Call& call) {
  Card c = call.Handler();
  Card foe = c.GetBattleTarget();
  return foe && foe.IsLocation(LOCATION_GRAVE) && foe.IsMonster() &&
         c.CanChainAttack({.limit = 2, .monsters_only = true}) && c.IsStatus(STATUS_OPPO_BATTLE);
}

static void atop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToBattle()) return;
  Duel::ChainAttack();
  // The ban on direct attacks is the price of the attack in a row: it comes with it, face-up or
  // not, and a turn face-down, which leaves the attack in a row to be made, does not end it.
  step::Give(c, c, EFFECT_CANNOT_DIRECT_ATTACK, {},
             RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET) | RESET_PHASE | PHASE_BATTLE,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool damtg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::HasNonZeroAttack);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_FACEUP, monsters).GetFirst();
  return step::Declare(call, CATEGORY_DAMAGE, Amount(call.Opponent(), Half(tc.GetAttack())));
}

static void damop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  int half = Half(tc.GetAttack());
  step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, half);
  Duel::Damage(call.Opponent(), half, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfAttribute(ATTRIBUTE_DARK),
                            .others = Synchro::NonTuner(material::OfRace(RACE_DRAGON)),
                            .max_others = 1});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING).SetCondition(atcon).SetOperation(atop).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21435914
