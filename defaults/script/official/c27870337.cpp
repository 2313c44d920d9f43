// Activate 1 of these effects; you can only activate 1 card of this name per turn.
// - Place 1 Solfachord Pendulum monster from your Deck in your Pendulum Zone.
// - Place 1 Solfachord Pendulum monster from your hand face-up in your Extra Deck, then place 2
//   Solfachord Pendulum monsters from your Deck in your Pendulum Zones, one with an even and one
//   with an odd Pendulum Scale.
// - Place the 2 cards in your Pendulum Zones, one with an even and one with an odd Pendulum Scale,
//   face-up in your Extra Deck, and draw 2 cards.
#include "families/solfachord.h"

namespace c27870337 {

constexpr Passcode id = 27870337;

static Query placeable(Player tp, Location from) {
  return Own(tp, from).Where(solfachord::IsPlaceablePendulum);
}

static const Pick& mixed_pair() {
  static const Pick pick = {.min = 2, .check = solfachord::MixesParity, .hint = HINTMSG_TOFIELD};
  return pick;
}

static bool zones_free(Player tp) {
  return Duel::CheckLocation(tp, LOCATION_PZONE, 0) && Duel::CheckLocation(tp, LOCATION_PZONE, 1);
}

static Group scales(Player tp) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_PZONE).Where([](Card c) { return !c.IsForbidden(); }));
}

static bool option1(Player tp) {
  return Duel::CheckPendulumZones(tp) && Duel::IsExistingMatchingCard(placeable(tp, LOCATION_DECK));
}

static bool option2(Player tp) {
  return Duel::IsExistingMatchingCard(placeable(tp, LOCATION_HAND)) && zones_free(tp) &&
         aux::CanSelectGroup(Duel::GetMatchingGroup(placeable(tp, LOCATION_DECK)), mixed_pair());
}

static bool option3(Player tp) {
  return Duel::IsPlayerCanDraw(tp, 2) && aux::CanSelectGroup(scales(tp), mixed_pair());
}

static Zones zones(const Call& call) {
  Zones allowed = 0xff;
  if (option1(call.tp) && !option2(call.tp) && !zones_free(call.tp)) allowed = 0xe;
  return allowed;
}

static bool target(const Call& call) {
  Player tp = call.tp;
  bool one = option1(tp), two = option2(tp), three = option3(tp);
  if (call.IsProbe()) return one || two || three;
  int option = Duel::SelectEffect(
      tp,
      {{one, aux::Stringid(id, 1)}, {two, aux::Stringid(id, 2)}, {three, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_NONE);
  } else if (option == 2) {
    call.e.SetCategory(CATEGORY_TOEXTRA);
    Duel::SetOperationInfo(CATEGORY_TOEXTRA, CardsFrom(1, tp, LOCATION_HAND));
  } else {
    call.e.SetCategory(CATEGORY_TOEXTRA | CATEGORY_DRAW);
    Duel::SetOperationInfo(CATEGORY_TOEXTRA, CardsFrom(2, tp, LOCATION_PZONE));
    step::AimAtPlayer(CATEGORY_DRAW, tp, 2);
  }
  return true;
}

static void place(Player tp, Card card) {
  Duel::MoveToField(card, tp, {.location = LOCATION_PZONE, .position = POS_FACEUP});
}

static void place_one(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable(call.tp, LOCATION_DECK));
  if (card) place(call.tp, card);
}

static void trade_for_two(const Call& call) {
  Player tp = call.tp;
  Card sent = step::SelectOne(tp, aux::Stringid(id, 4), placeable(tp, LOCATION_HAND));
  if (!sent || Duel::SendtoExtraP(sent, REASON_EFFECT) == 0 || !zones_free(tp)) return;
  Group deck = Duel::GetMatchingGroup(placeable(tp, LOCATION_DECK));
  if (deck.size() < 2) return;
  Group pair = aux::SelectUnselectGroup(tp, deck, mixed_pair());
  if (pair.size() != 2) return;
  Duel::BreakEffect();
  place(tp, pair[0]);
  place(tp, pair[1]);
}

static void draw_two(const Call& call) {
  Group pair = scales(call.tp);
  if (pair.size() != 2 || !solfachord::MixesParity(pair)) return;
  if (Duel::SendtoExtraP(pair, REASON_EFFECT) == 0) return;
  if (Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_EXTRA); }) !=
      2) {
    return;
  }
  step::DrawTargetPlayer();
}

static void activate(const Call& call) {
  switch (call.e.GetLabel()) {
    case 1:
      place_one(call);
      break;
    case 2:
      trade_for_two(call);
      break;
    case 3:
      draw_two(call);
      break;
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_LIMIT_ZONE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue(zones)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SOLFACHORD}};
}

}  // namespace c27870337
