// 1 Dragon Tuner + 1+ non-Tuner Winged Beast monsters. If this card is Synchro Summoned: you can
// target 1 Level 3 or lower Dragunity Dragon monster in your Graveyard; equip it to this card. Once
// per turn: you can send 1 card equipped to this card to the Graveyard; this card's ATK becomes
// double its current ATK until the end of this turn.
#include "card_script.h"
#include "families/dragunity.h"

namespace c21249921 {

constexpr Passcode id = 21249921;

static bool eqtg(const Call& call) {
  return dragunity::TargetPiecesInGrave(call, dragunity::IsSmallPiece);
}

static bool accepts(Card other, Card, Player tp) {
  return other.IsControler(tp) && other.IsLevelBelow(3) && dragunity::IsDragon(other);
}

static Query equipped(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Where([self = call.Handler()](Card c) {
    return c.GetEquipTarget() == self && c.IsAbleToGraveAsCost();
  });
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_SET_ATTACK_FINAL)
      .SetValue(c.GetAttack() * 2)
      .SetReset(RESETS_STANDARD_DISABLE_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  dragunity::AddWingedBeastSynchroProcedure(c);
  dragunity::AddEquipOnSynchroSummon(c, id, eqtg, dragunity::EquipTargetToSelf, accepts);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetCost(Cost::ToGrave(equipped))
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c21249921
