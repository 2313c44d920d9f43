// A named Tuner + 1 or more non-Tuner monsters. If you activate a Spell Card during your turn, this
// card gains 1000 ATK during damage calculation of its next attack. When this card destroys a
// monster by battle: you can target 1 Defense Position monster your opponent controls; change it to
// Attack Position, and this card attacks it again in a row.
#include "families/synchron.h"

namespace c18013090 {

constexpr Passcode id = 18013090;
constexpr Passcode kTuner = 96182448;

static bool regcon(const Call& call) {
  return call.ep == call.Handler().GetControler() && Duel::GetTurnPlayer() == call.ep;
}

static void spellop(const Call& call) {
  Card c = call.Handler();
  if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsSpellEffect() && c.HasFlagEffect(1)) {
    c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  }
}

// Back on the field after it left, the card is a new card and no attacker, though the battle still
// names it.
static bool atkcon(Effect e) {
  Card c = e.GetHandler();
  return step::BattlingAttacker() == c && c.HasFlagEffect(id) &&
         Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL;
}

static bool spentcon(const Call& call) { return call.Handler().HasFlagEffect(id); }
static void spentop(const Call& call) { call.Handler().ResetFlagEffect(id); }

static bool poscon(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  return bc && bc.IsStatus(STATUS_BATTLE_DESTROYED) && c.CanChainAttack();
}

static Query defenders(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsPosition(POS_FACEUP_DEFENSE) && !c.IsStatus(STATUS_BATTLE_DESTROYED) &&
           c.IsCanChangePosition();
  });
}

static bool postg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE, defenders(call));
}

static void posop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Duel::ChangePosition(tc, POS_FACEUP_ATTACK);
  Duel::ChainAttack(tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  synchron::AddNamedTunerProcedure(c, kTuner, 1);

  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(regcon)
      .SetOperation(aux::chainreg)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED).SetOperation(spellop).Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(1000)
      .Register();

  Watcher(c, EVENT_BATTLED)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(spentcon)
      .SetOperation(spentop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kTuner},
          .material = {kTuner},
          .material_setcode = {SET_SYNCHRON}};
}

}  // namespace c18013090
