// Only 1 card of this name can be face-up on the field. If the opponent controls 2 face-up monsters
// with the same Attribute, you can Special Summon this card from your hand. Once per turn: target 1
// face-up card on the field; negate its effects until the end of the turn.
#include "card_script.h"

namespace c17573739 {

constexpr Passcode id = 17573739;

static bool spcon(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  return monsters.IsExists([&](Card one) {
    return (monsters - one).IsExists([one](Card c) { return c.IsAttribute(one.GetAttribute()); });
  });
}

static bool distg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, cards);
}

static void disop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::NegateMonster(call.Handler(), tc, RESETS_STANDARD_PHASE_END);
  if (tc.IsType(TYPE_TRAPMONSTER)) {
    step::Give(call.Handler(), tc, EFFECT_DISABLE_TRAPMONSTER, {}, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::Both, id);
  FreeProcedure(c, LOCATION_HAND, spcon).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17573739
