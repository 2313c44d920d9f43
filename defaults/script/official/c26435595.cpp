// 2 Pendulum monsters
// Pendulum Scale: once per turn: you can place 1 face-up Pendulum monster from your Extra Deck in
// your Pendulum Zone. Monster effect: if this card in the Monster Zone is destroyed: you can place
// this card in your Pendulum Zone.
#include "card_script.h"

namespace c26435595 {

constexpr Passcode id = 26435595;

static Query placeable(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_PENDULUM) && !c.IsForbidden();
  });
}

static bool pentg(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::CheckPendulumZones(call.tp) && Duel::IsExistingMatchingCard(placeable(call.tp));
}

static void place(Card card, Player tp) {
  Duel::MoveToField(card, tp, {.to = tp, .location = LOCATION_PZONE, .position = POS_FACEUP});
}

static void penop(const Call& call) {
  if (!call.Handler().IsRelateToEffect(call.e) || !Duel::CheckPendulumZones(call.tp)) return;
  if (Card card = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable(call.tp))) {
    place(card, call.tp);
  }
}

static bool mvcon(const Call& call) {
  Card c = call.Handler();
  return c.IsFaceup() && c.IsPreviousLocation(LOCATION_MZONE);
}

static bool mvtg(const Call& call) { return !call.IsProbe() || Duel::CheckPendulumZones(call.tp); }

static void mvop(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  if (Card c = step::RelatedSelf(call)) place(c, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Pendulum::AddProcedure(c, /*with_activation=*/false);
  Fusion::AddProcMixN(c, material::OfType(TYPE_PENDULUM), 2);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetTarget(pentg)
      .SetOperation(penop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(mvcon)
      .SetTarget(mvtg)
      .SetOperation(mvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26435595
