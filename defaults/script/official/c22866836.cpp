// Target an EARTH Machine Xyz monster you control and a card of the opponent: a monster if yours is
// in Attack Position, a Spell or Trap if it is in Defense Position. Change your monster's battle
// position, and if you do, destroy the other target.
#include "card_script.h"

namespace c22866836 {

constexpr Passcode id = 22866836;

static Callback target(Position position, Location victims) {
  return [=](const Call& call) {
    if (call.chkc) return false;
    Query yours = Own(call.tp, LOCATION_MZONE).Where([position](Card c) {
      return c.IsPosition(position) && c.IsRace(RACE_MACHINE) && c.IsAttribute(ATTRIBUTE_EARTH) &&
             c.IsType(TYPE_XYZ) && c.IsCanChangePosition();
    });
    Query theirs = Opposing(call.tp, victims);
    if (call.IsProbe()) return Duel::IsExistingTarget(yours) && Duel::IsExistingTarget(theirs);
    Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
    Card monster = step::Target(call.tp, HINTMSG_ATTACK, yours).GetFirst();
    call.e.SetLabelObject(monster);
    Group victim = step::Target(call.tp, HINTMSG_DESTROY, theirs);
    Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(monster));
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(victim));
    return true;
  };
}

static void activate(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  Card victim = (Duel::GetChainInfo().target_cards - monster).GetFirst();
  if (!monster || !monster.IsRelateToEffect(call.e) || !monster.IsFaceup()) return;
  Duel::PositionChange turn = {.faceup_attack = POS_FACEUP_DEFENSE,
                               .faceup_defense = POS_FACEUP_ATTACK};
  if (Duel::ChangePosition(monster, turn) && victim && victim.IsRelateToEffect(call.e)) {
    Duel::Destroy(victim, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Effect against_monster = Activation(c)
                               .SetDescription(aux::Stringid(id, 0))
                               .SetCategory(CATEGORY_POSITION | CATEGORY_DESTROY)
                               .SetProperty(EFFECT_FLAG_CARD_TARGET)
                               .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
                               .SetTarget(target(POS_FACEUP_ATTACK, LOCATION_MZONE))
                               .SetOperation(activate)
                               .Register();
  against_monster.Clone()
      .SetDescription(aux::Stringid(id, 1))
      .SetTarget(target(POS_FACEUP_DEFENSE, LOCATION_SZONE))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22866836
