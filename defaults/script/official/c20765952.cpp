// Target 1 other face-up Spell on the field. In each of your Standby Phases: its controller takes
// 500 damage. When it leaves the field, destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c20765952 {

// Binds this card to a face-up Spell when it resolves, then burns that Spell's controller in each
// Standby Phase of this card's controller. The link made by SetCardTarget is what the later
// condition, target and operation look up.
constexpr Passcode id = 20765952;

static bool filter(Card c) { return c.IsFaceup() && c.IsSpell(); }

static bool target(const Call& call) {
  Query spells = Both(LOCATION_SZONE).Where(filter).Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, spells);
}

static void activate(const Call& call) {
  Card spell = step::FaceupTarget(call);
  // Both cards must still be present at resolution; otherwise no link is made and the burn never
  // starts.
  if (spell && step::RelatedSelf(call)) call.Handler().SetCardTarget(spell);
}

static bool damcon(Effect e) {
  return bound_cards::IsBound(e) && Duel::IsTurnPlayer(e.GetHandlerPlayer());
}

static bool damtg(const Call& call) {
  Card spell = bound_cards::Bound(call.e);
  if (spell && !call.IsProbe()) step::AimAtPlayer(CATEGORY_DAMAGE, spell.GetControler(), 500);
  // The trigger is mandatory, so it goes ahead even when no bound Spell is found, just without
  // declaring damage.
  return true;
}

static void damop(const Call& call) {
  Card spell = bound_cards::Bound(call.e);
  // The controller is looked up again at resolution, so if the Spell changed sides, its new
  // controller takes the damage.
  if (spell) Duel::Damage(spell.GetControler(), Duel::GetChainInfo().target_param, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  bound_cards::DestroyWhenBoundCardLeaves(c);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20765952
