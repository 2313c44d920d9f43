// Whether a card can be moved, Tributed or destroyed.
#include "game.h"
#include "locks.h"
#include "piles.h"
#include "sending.h"

namespace engine {
namespace {

// Cards in these places can be neither Tributed nor destroyed.
constexpr Location kOutOfPlay = LOCATION_GRAVE | LOCATION_REMOVED | LOCATION_OVERLAY;

// When the cause names no real player, the card's controller is taken as the one who would move
// it.
bool IsMoveLocked(EffectCode code, Card card, const Cause& cause) {
  return IsLocked(code, card, RealOr(cause.player, card->place.controler), cause.reason,
                  cause.effect);
}

// A cost or a rule outweighs REASON_EFFECT when both are set, so paying a cost with a card does
// not count as affecting it.
bool IsByEffect(const Cause& cause) {
  return cause.reason & REASON_EFFECT && !(cause.reason & (REASON_COST | REASON_RULE));
}

// True when the move would change nothing, which makes MayGo refuse it.
bool IsThereAlready(Card card, const Route& route) {
  const Place& place = card->place;
  if (place.location == LOCATION_EXTRA && route.location & (LOCATION_HAND | LOCATION_DECK)) {
    // A card that belongs in the Extra Deck would only come back to it from here. Going to the
    // Deck still means something for a face-up one, which is not yet hidden. A card that belongs
    // in the Main Deck can leave for either place.
    return BelongsInExtraDeck(card) && (route.location == LOCATION_HAND || card.IsFacedown());
  }
  if (place.location != route.location) return false;
  // Passing to the other player's hand is a real move; without a real receiver the card would stay
  // where it is.
  if (place.location == LOCATION_HAND) return !route.to.IsReal() || route.to == place.controler;
  // A card in the Deck may be sent to the Deck again, unlike one in the other places.
  return place.location != LOCATION_DECK;
}

bool CanBeSent(Card card, Location destination, Player by = PLAYER_NONE) {
  return MayGo(card, {.location = destination}, CauseOfMove(REASON_EFFECT, by));
}

// A cost can be paid only if the card ends up where the cost says.
bool ArrivesAsCost(Card card, const Route& route, Location arrival) {
  Cause cause = CauseOfMove(REASON_COST);
  if (!MayGo(card, route, cause)) return false;
  // FinalRoute looks at the card as it stands, so the card carries the cost's cause while it is
  // asked, and the old cause returns at the end of the scope. A card that a redirect would banish
  // on its way to the Graveyard thus cannot pay a cost of sending it there.
  const WrittenWithin written(card);
  const ScopedValue as_if_paid(card->cause, cause);
  return FinalRoute(card, route).location == arrival;
}

}  // namespace

// Immunity counts only against effects, never against costs or rules.
bool IsUnaffected(Card card, const Cause& cause) {
  return IsByEffect(cause) && IsImmune(card, cause.effect);
}

bool MayGo(Card card, const Route& route, const Cause& cause) {
  if (card->place.location == LOCATION_NONE || IsThereAlready(card, route)) return false;
  bool by_rule = cause.reason & REASON_RULE;
  // A Spell or Trap that is bound for the Graveyard after its activation cannot be taken back,
  // but a redirect of its own still takes it where the redirect says.
  bool spent =
      card->status & STATUS_LEAVE_CONFIRMED && !by_rule && !(cause.reason & REASON_REDIRECT);
  switch (route.location) {
    // A spent card may still go to the Graveyard or be banished, so neither case looks at spent.
    case LOCATION_GRAVE:
      return by_rule || !IsMoveLocked(EFFECT_CANNOT_TO_GRAVE, card, cause);
    case LOCATION_REMOVED:
      // A Token cannot be banished face-down. POS_NONE means that no position was asked for, and
      // passes.
      if (IsToken(card) && route.position != POS_NONE && !(route.position & POS_FACEUP)) {
        return false;
      }
      // Unlike the locks on the Graveyard and the hand, this one is asked even when a rule moves
      // the card.
      return !IsMoveLocked(EFFECT_CANNOT_REMOVE, card, cause);
    case LOCATION_HAND:
      return !spent && (by_rule || !IsMoveLocked(EFFECT_CANNOT_TO_HAND, card, cause));
    case LOCATION_EXTRA:
      // Only Pendulum cards are sent to the Extra Deck by name. Others reach it through a route to
      // the Deck, as in IsAbleToExtraAsCost.
      return !spent && card->printed.type & TYPE_PENDULUM;
    default:
      return !spent;
  }
}

bool MayBeTributed(Card card, const Cause& cause) {
  Location location = card->place.location;
  if (location == LOCATION_NONE || location & kOutOfPlay) return false;
  // On the field a card of any type will do, but from the hand or the Deck only a monster.
  if (!(location & LOCATION_ONFIELD) && !(card->printed.type & TYPE_MONSTER)) return false;
  if (IsMoveLocked(EFFECT_CANNOT_RELEASE, card, cause)) return false;
  // What a Tribute Summon may take is that rule's business.
  if (cause.reason & REASON_SUMMON) return true;
  if (AnyHolds(card, EFFECT_UNRELEASABLE_NONSUM, card)) return false;
  // A cost stops here: immunity and protection from effects matter only when an effect does the
  // Tributing.
  if (!IsByEffect(cause)) return true;
  return !IsUnaffected(card, cause) &&
         !AnyHolds(card, EFFECT_UNRELEASABLE_EFFECT, cause.effect, cause.player, card);
}

bool MayBeDestroyed(Card card, const Cause& cause) {
  Location location = card->place.location;
  if (location == LOCATION_NONE || location & kOutOfPlay) return false;
  // Without an effect behind it, as in IsDestructable(), the card's location alone decides. The
  // survivals, substitutes and replacements are asked later, during the destruction itself.
  if (!IsByEffect(cause) || !cause.effect) return true;
  return !IsUnaffected(card, cause) &&
         !AnyHolds(card, EFFECT_INDESTRUCTABLE_EFFECT, cause.effect, cause.player, card);
}

}  // namespace engine

using namespace engine;

bool Card::IsAbleToHand() const { return CanBeSent(*this, LOCATION_HAND); }

bool Card::IsAbleToHand(Player player) const { return CanBeSent(*this, LOCATION_HAND, player); }

bool Card::IsAbleToDeck() const { return CanBeSent(*this, LOCATION_DECK); }

// Asks about the Deck, because that is the route by which such a card returns to the Extra Deck.
bool Card::IsAbleToExtra() const { return BelongsInExtraDeck(*this) && IsAbleToDeck(); }

bool Card::IsAbleToGrave() const { return CanBeSent(*this, LOCATION_GRAVE); }

bool Card::IsAbleToRemove() const { return CanBeSent(*this, LOCATION_REMOVED); }

bool Card::IsAbleToRemove(Player player, Position position, Reason reason) const {
  return MayGo(*this, {.location = LOCATION_REMOVED, .position = position},
               CauseOfMove(reason, player));
}

bool Card::IsAbleToHandAsCost() const {
  return ArrivesAsCost(*this, {.location = LOCATION_HAND}, LOCATION_HAND);
}

bool Card::IsAbleToDeckAsCost() const {
  return ArrivesAsCost(*this, {.location = LOCATION_DECK}, LOCATION_DECK);
}

bool Card::IsAbleToExtraAsCost() const {
  // The route names the Deck and the arrival the Extra Deck, so the card passes only if FinalRoute
  // turns it there.
  return ArrivesAsCost(*this, {.location = LOCATION_DECK}, LOCATION_EXTRA);
}

bool Card::IsAbleToDeckOrExtraAsCost() const {
  return BelongsInExtraDeck(*this) ? IsAbleToExtraAsCost() : IsAbleToDeckAsCost();
}

bool Card::IsAbleToGraveAsCost() const { return ArrivesAsCost(*this, {}, LOCATION_GRAVE); }

bool Card::IsAbleToRemoveAsCost() const { return IsAbleToRemoveAsCost(POS_FACEUP); }

bool Card::IsAbleToRemoveAsCost(Position position) const {
  return ArrivesAsCost(*this, {.location = LOCATION_REMOVED, .position = position},
                       IsToken(*this) ? LOCATION_NONE : LOCATION_REMOVED);
}

bool Card::IsDestructable() const { return MayBeDestroyed(*this, {}); }

bool Card::IsDestructable(Effect effect) const {
  if (!effect) return IsDestructable();
  const Actor& actor = game().actor;
  // For the effect that is acting now, the player who is using it counts, who need not be the
  // handler's player at this moment.
  Player player = actor.effect == effect ? actor.player : effect.GetHandlerPlayer();
  return MayBeDestroyed(*this, {REASON_EFFECT, player, effect, {}});
}

bool Card::IsDiscardable() const { return IsDiscardable(REASON_COST); }

bool Card::IsDiscardable(Reason reason) const {
  // A discard is a move from the hand on the default route, to the Graveyard, so a lock on that
  // route also forbids discarding.
  return (*this)->place.location == LOCATION_HAND &&
         MayGo(*this, {}, CauseOfMove(reason | REASON_DISCARD));
}

bool Card::IsReleasable() const { return IsReleasable(PLAYER_NONE); }

bool Card::IsReleasable(Player player) const {
  return MayBeTributed(*this, CauseOfMove(REASON_COST, player));
}

bool Card::IsReleasableByEffect() const { return MayBeTributed(*this, CauseOfMove(REASON_EFFECT)); }

Location Card::GetDestination() const { return (*this)->destination; }

bool Duel::IsPlayerCanRemove(Player player, Card card) {
  // With a card the question is about that card alone. Without one the answer is no only when the
  // player is barred altogether.
  return card ? !IsMoveLocked(EFFECT_CANNOT_REMOVE, card, CauseOfMove(REASON_EFFECT, player))
              : !IsWhollyLocked(EFFECT_CANNOT_REMOVE, player);
}

bool Duel::IsPlayerCanRelease(Player player, Card card) {
  return card ? !IsMoveLocked(EFFECT_CANNOT_RELEASE, card, CauseOfMove(REASON_COST, player))
              : !IsWhollyLocked(EFFECT_CANNOT_RELEASE, player);
}

bool Duel::IsPlayerCanDiscardDeck(Player player, int count) {
  return std::ssize(Pile(player, LOCATION_DECK)) >= count &&
         !FirstEffectOn(player, EFFECT_CANNOT_DISCARD_DECK);
}

bool Duel::IsPlayerCanDiscardDeckAsCost(Player player, int count) {
  // The group holds at most count cards, so every one of them must be able to arrive in the
  // Graveyard: with a count of 3, one redirected card makes the cost unpayable.
  return IsPlayerCanDiscardDeck(player, count) &&
         GetDecktopGroup(player, count).FilterCount(&Card::IsAbleToGraveAsCost) >= count;
}
