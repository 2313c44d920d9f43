// You can return this card to the hand. When this card battles, before damage calculation: you can
// send 1 Normal monster from your hand to the Graveyard; this card gains 1000 DEF during that
// damage calculation only, once per damage calculation.
#include "card_script.h"

namespace c19019586 {

constexpr Passcode id = 19019586;

static void thop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (c) Duel::SendtoHand(c, REASON_EFFECT);
}

// Back on the field after it left, this card is a new card out of the battle, though the battle
// still names it.
static bool defcon(const Call& call) {
  Card c = call.Handler();
  return step::BattlingAttacker() == c || step::BattlingDefender() == c;
}

static Query normal_monsters(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card m) {
    return m.IsType(TYPE_NORMAL) && m.IsAbleToGraveAsCost();
  });
}

static bool defcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.HasFlagEffect(id) && Duel::IsExistingMatchingCard(normal_monsters(call));
  }
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, normal_monsters(call));
  Duel::SendtoGrave(sent, REASON_COST);
  c.RegisterFlagEffect(id, RESET_PHASE | PHASE_DAMAGE_CAL);
  return true;
}

// Where the card is goes unasked, but a card that has left the field is out of the gain's reach.
static void defop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_MZONE)) return;
  SingleEffect(c, EFFECT_UPDATE_DEFENSE)
      .SetValue(1000)
      .SetReset(RESET_PHASE | PHASE_DAMAGE_CAL)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::ReturnSelfToHand())
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DEFCHANGE)
      .SetCondition(defcon)
      .SetCost(defcost)
      .SetOperation(defop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19019586
