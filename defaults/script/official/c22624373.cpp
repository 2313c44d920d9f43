// While this card is in face-up Attack Position: you can target 1 Spell/Trap your opponent
// controls; change this card to Defense Position, and if you do, destroy that target. This card's
// position cannot be changed until the end of your next turn. Once per turn, during your End Phase:
// send the top 3 cards of your Deck to the Graveyard.
#include "families/lightsworn.h"

namespace c22624373 {

constexpr Passcode id = 22624373;

static bool descon(const Call& call) { return call.Handler().IsPosition(POS_FACEUP_ATTACK); }

static bool destg(const Call& call) {
  Query spells = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, spells);
}

static void desop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsPosition(POS_FACEUP_ATTACK)) return;
  Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
  if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
  SingleEffect(c, EFFECT_CANNOT_CHANGE_POSITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_COPY_INHERIT)
      .SetReset(RESETS_STANDARD_PHASE_END | RESET_SELF_TURN, 2)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
  lightsworn::AddEndPhaseMill(c, aux::Stringid(id, 1), 3);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22624373
