// If this card is Special Summoned: you can target 1 face-up Lunalight monster you control, except
// this card's name; its ATK becomes double its original ATK until the end of this turn. You can use
// this effect of this card's name only once per turn.
// If this card on the field is destroyed by battle or card effect: you can Special Summon 1
// Lunalight card from your Deck.
#include "families/lunalight.h"

namespace c11439455 {

constexpr Passcode id = 11439455;

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_ATKCHANGE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where([](Card c) {
                                  return c.IsFaceup() && lunalight::IsMonster(c) && !c.IsCode(id);
                                }));
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, tc.GetBaseAttack() * 2,
             RESETS_STANDARD_PHASE_END);
}

static bool spcon(const Call& call) {
  return (call.r & (REASON_EFFECT | REASON_BATTLE)) != REASON_NONE &&
         call.Handler().IsPreviousLocation(LOCATION_ONFIELD);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_DECK, lunalight::Is), {}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_LUNALIGHT}};
}

}  // namespace c11439455
