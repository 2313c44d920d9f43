// If this card is Normal Summoned, or Special Summoned by the effect of a Gouki card: you can
// target 1 monster your opponent controls; its ATK becomes half its original ATK until the end of
// this turn. You can use this effect only once per turn. If this card goes from the field to the
// Graveyard: you can add 1 Gouki card of another name from your Deck to your hand.
#include "families/gouki.h"

namespace c12097275 {

constexpr Passcode id = 12097275;

static bool atktg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::HasNonZeroAttack);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, Half(tc.GetBaseAttack()),
             RESETS_STANDARD_PHASE_END);
}

static bool by_gouki(const Call& call) { return call.re && gouki::Is(call.re.GetHandler()); }

static void initial_effect(Card c) {
  Effect halve = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_ATKCHANGE)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                     .SetCountLimit(1, id)
                     .SetTarget(atktg)
                     .SetOperation(atkop)
                     .Register();
  halve.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).SetCondition(by_gouki).Register();

  gouki::AddSearchFromField(c, id, {id, 1});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GOUKI}};
}

}  // namespace c12097275
