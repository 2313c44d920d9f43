// You can activate a card of this name only once per turn. Add 1 Vaylantz Field Spell from your
// Deck to your hand, then you can destroy 1 face-up Pendulum Monster Card you control, and if you
// do, add 1 card of the other searched name from your Deck to your hand. You can banish this card
// from your Graveyard, except the turn it was sent there; place 1 face-up Vaylantz card from your
// Extra Deck in your Pendulum Zone. Once per turn by name.
#include "families/vaylantz.h"

namespace c13179234 {

constexpr Passcode id = 13179234;
constexpr Passcode kSecond = 63394872;

static Query fields(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return vaylantz::Is(c) && c.IsFieldSpell() && c.IsAbleToHand();
  });
}

static Query seconds(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kSecond) && c.IsAbleToHand();
  });
}

static Query pendulums(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsOriginalType(TYPE_PENDULUM) && c.IsOriginalType(TYPE_MONSTER);
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fields(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.tp, LOCATION_ONFIELD));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  if (!step::SearchOne(call.tp, fields(call))) return;
  if (!Duel::IsExistingMatchingCard(pendulums(call)) ||
      !Duel::IsExistingMatchingCard(seconds(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card doomed = step::SelectOne(call.tp, HINTMSG_DESTROY, pendulums(call));
  if (!doomed) return;
  Duel::HintSelection(doomed);
  Duel::BreakEffect();
  if (Duel::Destroy(doomed, REASON_EFFECT) == 0) return;
  step::AddToHand(call.tp, seconds(call));
}

static Query placed(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFaceup() && vaylantz::Is(c) && !c.IsForbidden();
  });
}

static bool pentg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(placed(call)) && Duel::CheckPendulumZones(call.tp);
  }
  return true;
}

static void penop(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_TOFIELD, placed(call));
  if (card) Duel::MoveToField(card, call.tp, {.to = call.tp, .location = LOCATION_PZONE});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(pentg)
      .SetOperation(penop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSecond},
          .listed_series = {SET_VAYLANTZ}};
}

}  // namespace c13179234
