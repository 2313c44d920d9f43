// If this card you control is destroyed by your opponent's card and sent to the Graveyard: shuffle
// it into the Deck. Once per turn, if a Madolche monster you control is changed from Attack
// Position to Defense Position, or from Defense Position to face-up Attack Position: you can target
// 1 monster on the field that is not in face-up Defense Position; change it to face-up Defense
// Position, and if it is not a Madolche monster, it cannot attack and its effects are negated.
#include "families/madolche.h"

namespace c26570480 {

constexpr Passcode id = 26570480;

static bool counted_change(Card c) {
  if (c.IsPreviousPosition(POS_FACEUP_ATTACK)) return c.IsPosition(POS_FACEUP_DEFENSE);
  return c.IsPreviousPosition(POS_DEFENSE) && c.IsPosition(POS_FACEUP_ATTACK);
}

static bool poscon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return madolche::Is(c) && c.IsControler(tp) && counted_change(c); });
}

static bool changeable(Card c) {
  return !c.IsPosition(POS_FACEUP_DEFENSE) && c.IsCanChangePosition();
}

static void posop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || tc.IsPosition(POS_FACEUP_DEFENSE)) return;
  Duel::ChangePosition(tc, POS_FACEUP_DEFENSE);
  if (madolche::Is(tc)) return;
  Card c = call.Handler();
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
  step::NegateMonster(c, tc);
}

static void initial_effect(Card c) {
  madolche::AddReturnRule(c, id);

  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(poscon)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_POSCHANGE,
                                      Both(LOCATION_MZONE).Where(changeable));
      })
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MADOLCHE}};
}

}  // namespace c26570480
