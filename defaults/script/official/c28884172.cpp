// Once per turn: you can target 1 Gagaga card in your Graveyard other than a card of this name:
// Special Summon it; for the rest of this turn you cannot Special Summon monsters, except Gagaga
// monsters. If this card is sent to the Graveyard when it is detached from an Xyz monster to
// activate that monster's effect: you can target 1 face-up Xyz monster you control; it gains 500
// ATK until the end of this turn.
#include "families/gagaga.h"

namespace c28884172 {

constexpr Passcode id = 28884172;

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp);
  step::LockSpecialSummons(
      call, [](Card c) { return !gagaga::Is(c); }, aux::Stringid(id, 1));
}

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_COST) && call.re && call.re.IsActivated() &&
         call.re.IsActiveType(TYPE_XYZ) && c.IsPreviousLocation(LOCATION_OVERLAY);
}

static bool atktg(const Call& call) {
  Query xyzs =
      Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsXyzMonster(); });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, xyzs);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 500, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::SummonTarget(
          Yours(LOCATION_GRAVE, [](Card c) { return gagaga::Is(c) && !c.IsCode(id); })))
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GAGAGA}};
}

}  // namespace c28884172
