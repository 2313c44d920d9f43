// Pendulum Effect: while a card 58938528 is in your other Pendulum Zone and every monster you
// control is a face-up Pendulum monster: you can add 1 Odd-Eyes card from your Deck to your hand.
// You can use this effect only once per turn.
// Monster Effect: if this card is destroyed: you can place 1 Performapal Pendulum card of another
// name from your Deck in your Pendulum Zone. While face-up in your Extra Deck: you can discard 1
// Pendulum card; add this card to your hand, then you can return 1 Performapal or Odd-Eyes card in
// your Pendulum Zone to the hand. You can use only 1 of these two effects, only once per turn.
#include "families/performapal.h"

namespace c21949879 {

constexpr Passcode id = 21949879;
constexpr Passcode kPartner = 58938528;

static bool thcost(const Call& call) {
  if (!call.IsProbe()) return true;
  bool partnered =
      Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_PZONE)
                                       .Where([](Card c) { return c.IsCode(kPartner); })
                                       .Except(call.Handler()));
  bool only_pendulums =
      !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
        return c.IsFacedown() || !c.IsType(TYPE_PENDULUM);
      }));
  return partnered && only_pendulums;
}

static Query placeable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return performapal::Is(c) && c.IsType(TYPE_PENDULUM) && !c.IsCode(id) && !c.IsForbidden();
  });
}

static bool pztg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::CheckPendulumZones(call.tp) && Duel::IsExistingMatchingCard(placeable(call.tp));
  }
  return true;
}

static void pzop(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable(call.tp));
  if (card) performapal::PlaceInPendulumZone(card, call.tp);
}

static bool rthtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  return step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

static void rthop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoHand(c, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_HAND)) return;
  Duel::ConfirmCards(call.Opponent(), c);
  Query scales = Own(call.tp, LOCATION_PZONE).Where([](Card t) {
    return performapal::IsOrOddEyes(t) && t.IsAbleToHand();
  });
  if (!Duel::IsExistingMatchingCard(scales) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    return;
  }
  Card scale = step::SelectOne(call.tp, HINTMSG_RTOHAND, scales);
  if (!scale) return;
  Duel::BreakEffect();
  Duel::HintSelection(scale);
  Duel::SendtoHand(scale, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SearchIfRelated(
          Yours(LOCATION_DECK, [](Card t) { return t.IsSetCard(SET_ODD_EYES); })))
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetTarget(pztg)
      .SetOperation(pzop)
      .Register();

  Ignition(c, LOCATION_EXTRA)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Discard([](Card t) { return t.IsType(TYPE_PENDULUM); }))
      .SetTarget(rthtg)
      .SetOperation(rthop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, kPartner},
          .listed_series = {SET_PERFORMAPAL, SET_ODD_EYES}};
}

}  // namespace c21949879
