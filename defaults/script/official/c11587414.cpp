// When activated: add 1 card that is, or mentions, the sun god from your Deck to your hand.
// Monsters Special Summoned this turn, except the sun god, cannot attack. Once per turn: you can
// send this card or its companion from your Deck to the Graveyard, then send the sun god you
// control to the Graveyard.
#include "card_script.h"

namespace c11587414 {

constexpr Passcode id = 11587414;
constexpr Passcode kCompanion = 10000090;

static bool searchable(Card c) {
  return (c.IsCode(CARD_RA) || c.ListsCode(CARD_RA)) && !c.IsCode(id) && c.IsAbleToHand();
}

static bool target(const Call& call) {
  Query cards = Own(call.tp, LOCATION_DECK).Where(searchable);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void activate(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(searchable));
}

static bool cannot_attack(Effect, Card c) {
  return !c.IsCode(CARD_RA) && c.IsStatus(STATUS_SPSUMMON_TURN);
}

static Query companions(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kCompanion) && c.IsAbleToGrave();
  });
}

static Query sun_gods(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_RA) && c.IsAbleToGrave();
  });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    return (call.Handler().IsAbleToGrave() || Duel::IsExistingMatchingCard(companions(call.tp))) &&
           Duel::IsExistingMatchingCard(sun_gods(call.tp));
  }
  return step::Declare(call, CATEGORY_TOGRAVE,
                       CardsFrom(2, call.tp, LOCATION_DECK | LOCATION_ONFIELD));
}

static void tgop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(companions(call.tp));
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e) && c.IsAbleToGrave()) pool.AddCard(c);
  Card first = step::SelectOne(call.tp, HINTMSG_TOGRAVE, pool);
  if (!first) return;
  if (Duel::SendtoGrave(first, REASON_EFFECT) == 0 || !first.IsLocation(LOCATION_GRAVE)) return;
  Card god = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sun_gods(call.tp));
  if (!god) return;
  Duel::BreakEffect();
  Duel::SendtoGrave(god, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(cannot_attack)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_RA, id, kCompanion}};
}

}  // namespace c11587414
