// Where a card that is sent somewhere really goes.
#include "game.h"
#include "piles.h"
#include "positions.h"
#include "sending.h"
#include "zones.h"

namespace engine {
namespace {

// The value of a redirecting effect as a route; none when it names no pile.
std::optional<Route> RouteTo(Location value) {
  if (value == LOCATION_DECKBOT) return Route{.location = LOCATION_DECK, .order = SEQ_DECKBOTTOM};
  if (value == LOCATION_DECKSHF) return Route{.location = LOCATION_DECK, .order = SEQ_DECKSHUFFLE};
  // The value must equal one pile exactly: a mask of two piles, such as hand and Graveyard
  // together, gives no route.
  for (Location pile : {LOCATION_REMOVED, LOCATION_HAND, LOCATION_DECK, LOCATION_GRAVE}) {
    if (value == pile) return Route{.location = pile};
  }
  return std::nullopt;
}

// Follows the first effect of `code` on `holder` that can take the card. True when there is one.
bool Redirect(Card card, Route& route, Card holder, EffectCode code) {
  if (game().index[code].empty()) return false;
  for (Effect effect : EffectsOn(holder, code)) {
    std::optional<Route> detour = RouteTo(ValueOf(effect, card).As<Location>());
    Cause cause = {REASON_EFFECT | REASON_REDIRECT, effect.GetHandlerPlayer(), effect, {}};
    // An effect that names no pile, or one that the card may not go to, is passed over and the
    // next one gets its chance.
    if (!detour || !MayGo(card, *detour, cause)) continue;
    if (detour->location == LOCATION_REMOVED && route.location == LOCATION_REMOVED) {
      // Already bound there, face-down perhaps; but a banishment for a while becomes one for good.
      route.redirected = (card->cause.reason & REASON_TEMPORARY) != 0;
    } else {
      route = *detour;
      route.redirected = true;
    }
    return true;
  }
  return false;
}

// Each step tests the route as the steps before it left it. A monster bound for the Graveyard that
// a leave-field redirect banishes skips both Graveyard steps, while one that is turned to the Deck
// is still asked for EFFECT_TO_DECK_REDIRECT. The order of the steps therefore decides which
// effect wins.
void FollowRedirects(Card card, Route& route) {
  bool on_field = StandsOnField(card);
  if (on_field) Redirect(card, route, card, EFFECT_LEAVE_FIELD_REDIRECT);
  Card victor = card->cause.reason & REASON_BATTLE ? card->cause.card : Card();
  // The victor's effect counts only while it is still in a monster zone.
  if (route.location == LOCATION_GRAVE && victor && victor->place.location == LOCATION_MZONE) {
    Redirect(card, route, victor, EFFECT_BATTLE_DESTROY_REDIRECT);
  }
  if (route.location == LOCATION_GRAVE && card->place.location != LOCATION_REMOVED) {
    Redirect(card, route, card, EFFECT_TO_GRAVE_REDIRECT);
  }
  if (route.location == LOCATION_DECK) Redirect(card, route, card, EFFECT_TO_DECK_REDIRECT);
}

bool IsPendulumCardOnField(Card card) {
  return card->printed.type & TYPE_PENDULUM && StandsOnField(card) &&
         !(card->status & STATUS_ACTIVATE_DISABLED);
}

Position BanishedPosition(Card card, Position asked) {
  // A position that was asked for wins. Otherwise only a card that lies face-down on the field
  // stays face-down; one from the hand or Deck is banished face-up.
  if (asked != POS_NONE) return FaceOf(asked);
  bool set = card.IsOnField() && card.IsFacedown();
  return set ? POS_FACEDOWN : POS_FACEUP;
}

}  // namespace

bool IsToken(Card card) { return (card->printed.type & TYPE_TOKEN) != 0; }

bool BelongsInExtraDeck(Card card) {
  CardType kinds = game().Has(DUEL_EXTRA_DECK_RITUAL) ? TYPE_EXTRA | TYPE_RITUAL : TYPE_EXTRA;
  // The monster test matters under DUEL_EXTRA_DECK_RITUAL, since Ritual Spells carry TYPE_RITUAL
  // too and must stay in the Main Deck.
  return card->printed.type & TYPE_MONSTER && card->printed.type & kinds;
}

Route FinalRoute(Card card, Route route) {
  if (IsToken(card)) return {.location = LOCATION_NONE};
  // Redirects go first, so a Pendulum card that an effect banishes does not reach the Extra Deck,
  // and a card redirected to the Deck is still checked for belonging in the Extra Deck.
  FollowRedirects(card, route);
  if (route.location == LOCATION_GRAVE && IsPendulumCardOnField(card)) {
    return {.location = LOCATION_EXTRA};
  }
  if (route.location & (LOCATION_HAND | LOCATION_DECK) && BelongsInExtraDeck(card)) {
    return {.location = LOCATION_EXTRA, .position = POS_FACEDOWN, .redirected = route.redirected};
  }
  return route;
}

Effect PlacementInsteadOfGrave(Card card) {
  if (card->place.location != LOCATION_MZONE || !StandsOnField(card) || card->forbidden) return {};
  Effect effect = FirstEffectOn(card, EFFECT_TO_GRAVE_REDIRECT_CB);
  // With no free Spell & Trap Zone the effect is not even offered.
  return effect && FreeZones(card->place.controler, LOCATION_SZONE, card) ? effect : Effect();
}

Place PlaceAt(Card card, const Route& route) {
  Place place = {RealOr(route.to, card->owner), route.location, kOnTop, POS_FACEUP};
  switch (route.location) {
    case LOCATION_DECK:
      if (route.order == SEQ_DECKBOTTOM) place.sequence = 0;
      place.position = POS_FACEDOWN;
      break;
    case LOCATION_HAND:
      place.position = POS_FACEDOWN;
      break;
    case LOCATION_EXTRA:
      place.position = route.position;
      // Sequence 0 is the bottom, as for SEQ_DECKBOTTOM above, so face-down cards go in beneath
      // the others and face-up ones land on top.
      if (route.position == POS_FACEDOWN) place.sequence = 0;
      break;
    case LOCATION_REMOVED:
      place.position = BanishedPosition(card, route.position);
      break;
    default:
      break;
  }
  return place;
}

}  // namespace engine
