// Pendulum effect, once per turn: target 1 Pendulum monster you control and 1 face-up monster the
// opponent controls; change their battle positions. Monster effects: if summoned from the Extra
// Deck, it is banished when used as Synchro Material. Once per turn, if Normal Summoned: you can
// change its battle position. Each once per turn by name: if its battle position changes, you can
// target 1 face-up Spell or Trap and destroy it; if it is destroyed in a Pendulum Zone, you can
// return 1 card in your Pendulum Zones to the hand.
#include "families/pendulums.h"

namespace c17241941 {

constexpr Passcode id = 17241941;

static bool postg(const Call& call) {
  if (call.chkc) return false;
  Filter turnable = aux::FaceupFilter(&Card::IsCanChangePosition);
  Query yours = Own(call.tp, LOCATION_MZONE).Where(pendulums::IsPendulum).Where(turnable);
  Query theirs = Opposing(call.tp, LOCATION_MZONE).Where(turnable);
  if (call.IsProbe()) return Duel::IsExistingTarget(yours) && Duel::IsExistingTarget(theirs);
  Group own = step::Target(call.tp, HINTMSG_POSCHANGE, yours);
  Group opposing = step::Target(call.tp, HINTMSG_POSCHANGE, theirs);
  return step::Declare(call, CATEGORY_POSITION, TheCards(own + opposing));
}

static void posop(const Call& call) { step::SwitchPosition(Duel::GetTargetCards(call.e)); }

static bool rmcon(Effect e) {
  Card c = e.GetHandler();
  return c.IsSummonLocation(LOCATION_EXTRA) && c.IsReason(REASON_MATERIAL) &&
         c.IsReason(REASON_SYNCHRO);
}

static void turn_self(const Call& call) { step::SwitchPosition(step::RelatedSelf(call)); }

static void desop(const Call& call) {
  if (step::RelatedSelf(call)) Duel::Destroy(step::RelatedTarget(call), REASON_EFFECT);
}

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_PZONE); }

static bool thtg(const Call& call) {
  Group scales = Duel::GetFieldGroup(call.tp, LOCATION_PZONE);
  if (call.IsProbe()) return !scales.empty();
  return step::Declare(call, CATEGORY_TOHAND, {.cards = scales, .count = 1});
}

static void thop(const Call& call) {
  Card scale = step::SelectOne(call.tp, HINTMSG_RTOHAND, Own(call.tp, LOCATION_PZONE));
  if (!scale) return;
  Duel::HintSelection(scale);
  Duel::SendtoHand(scale, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(rmcon)
      .SetValue(LOCATION_REMOVED)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetOperation(turn_self)
      .Register();

  OptionalTrigger(c, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD, aux::FaceupFilter(&Card::IsSpellTrap))))
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17241941
