// While in Attack Position: your opponent's monsters cannot target any monster for attacks except
// this one, and if this card is destroyed by battle, the monster that destroyed it loses 300 ATK.
// While in Defense Position: this card cannot be destroyed by battle, and after damage calculation
// of each battle it takes part in, change 1 face-up Attack Position monster your opponent controls
// to Defense Position, and if you do, change this card to Attack Position.
#include "families/morphtronic.h"

namespace c2250266 {

constexpr Passcode id = 2250266;

static bool guarding(Effect e) {
  Card c = e.GetHandler();
  return !c.IsDisabled() && c.IsDefensePos();
}

struct Destroyer {
  Card card;
};

// Keeps the monster that destroyed this card on the link. This card may have moved on since the
// battle, even before this trigger is activated, and then no longer tells by its reason what
// destroyed it: the battle's record of the monster it fought still does.
static bool atktg(const Call& call) {
  if (call.IsProbe()) return true;
  call.e.GetChainData<Destroyer>().card = call.Handler().GetBattleTarget();
  return true;
}

static void atkop(const Call& call) {
  Card victor = call.e.GetChainData<Destroyer>().card;
  if (victor && victor.IsRelateToBattle() && victor.IsFaceup()) {
    step::Give(call.Handler(), victor, EFFECT_UPDATE_ATTACK, -300);
  }
}

static bool swapped(Card c) { return c.IsPosition(POS_FACEUP_ATTACK) && c.IsCanChangePosition(); }

static bool postg(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_POSITION, HINTMSG_ATTACK,
                           Opposing(call.tp, LOCATION_MZONE).Where(swapped));
}

static void posop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsPosition(POS_FACEUP_ATTACK)) return;
  if (Duel::ChangePosition(tc, POS_FACEUP_DEFENSE) == 0) return;
  Card c = call.Handler();
  if (!c.IsRelateToBattle()) return;
  Duel::ChangePosition(c,
                       {.faceup_attack = POS_FACEUP_ATTACK, .faceup_defense = POS_FACEUP_ATTACK});
}

static void initial_effect(Card c) {
  Effect record = morphtronic::AddPositionRecord(c);

  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetLabelObject(record)
      .SetCondition(morphtronic::WasInAttackPosition)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  morphtronic::AddAttackMagnet(c, morphtronic::InAttackPosition);

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetCondition(guarding).SetValue(1).Register();

  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(guarding)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2250266
