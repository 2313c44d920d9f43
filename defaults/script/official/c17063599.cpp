// When your opponent Special Summons a monster with 2000 or more ATK from the Extra Deck: you can
// Special Summon this card from your hand. If this card is Special Summoned from the hand: you can
// target 1 face-up monster your opponent controls that was summoned from the Extra Deck; while this
// card keeps it as a target, that monster cannot activate its effects. Each once per turn; neither
// can be negated.
#include "card_script.h"

namespace c17063599 {

constexpr Passcode id = 17063599;

constexpr EffectFlag kUnstoppable =
    EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CANNOT_INACTIVATE | EFFECT_FLAG_CANNOT_NEGATE;

static bool spcon(const Call& call) {
  return call.eg.IsExists([&](Card c) {
    return c.IsSummonPlayer(call.Opponent()) && c.IsPreviousLocation(LOCATION_EXTRA) &&
           c.IsAttackAbove(2000);
  });
}

static bool lockcon(Effect e) { return e.GetHandler().IsPreviousLocation(LOCATION_HAND); }

static bool lockfilter(Card c) { return c.IsFaceup() && c.IsSummonLocation(LOCATION_EXTRA); }

static bool locktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_FACEUP,
                                Opposing(call.tp, LOCATION_MZONE).Where(lockfilter));
}

static bool still_targeted(Effect e) { return e.GetOwner().IsHasCardTarget(e.GetHandler()); }

static void lockop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc || tc.IsImmuneToEffect(call.e)) return;
  c.SetCardTarget(tc);
  SingleEffect(c, EFFECT_CANNOT_TRIGGER)
      .SetCondition(still_targeted)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY | kUnstoppable)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET | kUnstoppable |
                   EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(lockcon)
      .SetTarget(locktg)
      .SetOperation(lockop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17063599
