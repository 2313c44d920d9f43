// Monsters of Level 10 or higher cannot be destroyed or targeted by card effects. If a monster of
// Level 10 or higher destroys a monster by battle and sends it to the Graveyard: that monster's
// controller takes 1000 damage. If this card on the field is destroyed by a card effect and sent to
// the Graveyard: you can add 1 DIVINE monster from your Deck to your hand.
#include "card_script.h"

namespace c269012 {

constexpr Passcode id = 269012;

static bool target(Card c) { return c.IsLevelAbove(10); }

// The destroyed monster's controller is kept as it is destroyed: one that has moved on since, by
// the cost of its own trigger say, no longer tells who controlled it.
static bool damcon(const Call& call) {
  Card destroyed = call.eg.GetFirst();
  if (!destroyed.IsLocation(LOCATION_GRAVE) || !destroyed.IsMonster()) return false;
  Card by = destroyed.GetReasonCard();
  if (!by || !by.IsRelateToBattle() || !by.IsLevelAbove(10)) return false;
  call.e.SetLabel(destroyed.GetPreviousControler());
  return true;
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.e.GetLabel<Player>(), 1000);
}

static void damop(const Call& call) {
  if (step::RelatedSelf(call)) step::DamageTargetPlayer();
}

static bool thcon(const Call& call) {
  return (call.r & (REASON_EFFECT | REASON_DESTROY)) == (REASON_EFFECT | REASON_DESTROY) &&
         call.Handler().IsPreviousLocation(LOCATION_ONFIELD);
}

static Query divine(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && c.IsAttribute(ATTRIBUTE_DIVINE) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(divine(call));
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void initial_effect(Card c) {
  Activation(c).Register();
  MonstersEffect(c, LOCATION_FZONE, EFFECT_INDESTRUCTABLE_EFFECT, Side::Both, target)
      .SetValue(1)
      .Register()
      .Clone()
      .SetCode(EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .Register();
  ForcedTrigger(c, LOCATION_FZONE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(thcon)
      .Does(action::Search(divine))
      .SetTarget(thtg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c269012
