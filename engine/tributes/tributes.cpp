/*
 * Gathers the cards that may be Tributed for a monster's summon, judges which sets of them will
 * do, and has the player choose one. A pool is built from one side's Monster Zones plus what extra
 * permissions reach, then screened card by card. A set will do when its cards can count as a
 * number within the bounds and their leaving frees a zone for the monster. The check and the
 * choice share these steps, and the choice runs the check first, so the pickers get a pool in
 * which a fitting set exists. Nothing is kept between calls: pool and bounds are worked out anew
 * each time.
 */
#include "tributes.h"

#include <algorithm>

#include "game.h"
#include "locks.h"
#include "piles.h"
#include "tribute_search.h"

namespace engine {
namespace {

// The bit is relative to the viewer: their own zones take the low bits, the other side's are moved
// up by kOpponentShift. The mask in terms.tribute_zones has to be laid out from the same player's
// view.
Zones MonsterZoneOf(Card card, Player viewer) {
  const Zones zone = ZoneBit(LOCATION_MZONE, card->place.sequence);
  return card->place.controler == viewer ? zone : zone << kOpponentShift;
}

bool CanBeTributedFor(Card tribute, Card monster, Player player, const SummonTerms& terms) {
  if (tribute == monster || (tribute->status & STATUS_BATTLE_DESTROYED)) return false;
  // The zone mask binds only cards in a Monster Zone, so a card that a permission reached
  // elsewhere passes it.
  if (tribute->place.location == LOCATION_MZONE &&
      !(MonsterZoneOf(tribute, player) & terms.tribute_zones)) {
    return false;
  }
  if (AnyHolds(tribute, EFFECT_UNRELEASABLE_SUM, monster)) return false;
  // The limit sits on the monster summoned, and its value is asked about the Tribute; a true
  // answer rules the Tribute out.
  for (Effect limit : EffectsOn(monster, EFFECT_TRIBUTE_LIMIT)) {
    if (ValueOf(limit, tribute)) return false;
  }
  return Duel::IsPlayerCanRelease(player, tribute);
}

// The permission's value holds the positions both of the Tributes and of the monster summoned.
void AddExtraTributes(Effect permission, Card monster, Player player, bool set, Cards& pool) {
  // A permission without a value gets every position bit, so it serves a Set as well as a face-up
  // summon.
  auto positions = permission->value ? ValueOf(permission, monster).As<Position>() : ~POS_NONE;
  if (!(positions & (set ? POS_FACEDOWN : POS_FACEUP))) return;
  Cards reached;
  CollectCards(player, Location(permission->own_range), reached);
  CollectCards(player.Opponent(), Location(permission->opposing_range), reached);
  for (Card card : reached) {
    if (card.IsOnField() && !(card->place.position & positions)) continue;
    // A card may be in the pool already, from the Monster Zones or another permission. Entered
    // twice, it would add its worth twice and could be chosen twice.
    if (Contains(pool, card) || !Passes(permission, permission->target, card)) continue;
    pool.push_back(card);
  }
}

Cards TributesFor(Card monster, Player player, const SummonTributes& tributes) {
  Cards pool;
  CollectCards(RealOr(tributes.to, player), LOCATION_MZONE, pool);
  for (Effect permission : EffectsOn(monster, EFFECT_ADD_EXTRA_TRIBUTE)) {
    AddExtraTributes(permission, monster, player, tributes.terms.set, pool);
  }
  // Runs after the permissions have added their cards, so those must pass the caller's filter and
  // the general limits too.
  std::erase_if(pool, [&](Card card) {
    return !tributes.filter(card) || !CanBeTributedFor(card, monster, player, tributes.terms);
  });
  return pool;
}

// How many Tributes the card can count as; it can always count as one.
int WorthFor(Card tribute, Card monster) {
  if (AnyHolds(tribute, EFFECT_TRIPLE_TRIBUTE, monster)) return 3;
  return AnyHolds(tribute, EFFECT_DOUBLE_TRIBUTE, monster) ? 2 : 1;
}

int TotalWorthFor(const Cards& tributes, Card monster) {
  int total = 0;
  for (Card tribute : tributes) total += WorthFor(tribute, monster);
  return total;
}

// Worth 1 and 2 turn the bits from 1 to 10 to 1100 in binary, so the pair counts as 2 or 3. A card
// of worth 3 counts as 1 or 3, never as 2. An empty group counts as 0 only.
bool CanCountAs(const Group& tributes, Card monster, int min, int max) {
  std::uint64_t totals = 1;  // a bit for each number that they can count as
  for (Card tribute : tributes) totals = totals << 1 | totals << WorthFor(tribute, monster);
  // Totals stop at 63, the last bit there is; shifting by 64 would be undefined.
  for (int total = std::max(min, 0); total <= std::min(max, 63); ++total) {
    if (totals >> total & 1) return true;
  }
  return false;
}

Destination DestinationOf(Card monster, Player player, const SummonTributes& tributes) {
  return {monster, RealOr(tributes.to, player), {.user = player, .zones = tributes.terms.zones}};
}

int LeastOf(const SummonTributes& tributes) {
  return std::max(tributes.min, tributes.terms.min_tributes);
}

// The bound on worth also serves as the bound on cards, since a card counts as at least one. The
// check captures its values by copy and so may outlive this call.
Offering OfferingFor(Card monster, Cards pool, Destination destination, int min, int max) {
  return {std::move(pool), max, [=](const Group& chosen) {
            return CanCountAs(chosen, monster, min, max) && destination.IsFreeWithout(chosen);
          }};
}

Effects TributeReductions(Card monster, Player player) {
  return UsableEffectsOn(monster, EFFECT_DECREASE_TRIBUTE, player);
}

}  // namespace

bool CanTributeFor(Card monster, Player player, const SummonTributes& tributes) {
  int min = LeastOf(tributes);
  if (min > tributes.max) return false;
  Destination destination = DestinationOf(monster, player, tributes);
  if (tributes.max == 0) return destination.IsFree();
  Cards pool = TributesFor(monster, player, tributes);
  // Two cheap tests on the whole pool come before the search: its greatest worth must reach the
  // minimum, and a zone must be free once all of it has left.
  if (TotalWorthFor(pool, monster) < min || !destination.IsFreeWithout(Group(pool))) return false;
  return CanComplete(OfferingFor(monster, std::move(pool), destination, min, tributes.max), {});
}

Group ChooseTributesFor(Card monster, Player player, const SummonTributes& tributes) {
  if (tributes.max == 0 || !CanTributeFor(monster, player, tributes)) return {};
  Destination destination = DestinationOf(monster, player, tributes);
  Cards pool = TributesFor(monster, player, tributes);
  // Total worth equals the number of cards only if each is worth 1: three cards worth 1, 1 and 2
  // make 4, not 3. With a zone free already, the number chosen is then all that matters.
  bool any_will_do = TotalWorthFor(pool, monster) == std::ssize(pool) && destination.IsFree();
  if (any_will_do && !tributes.cancelable) {
    return PickAny(player, pool, LeastOf(tributes), tributes.max);
  }
  Offering offering = OfferingFor(monster, pool, destination, LeastOf(tributes), tributes.max);
  return PickOneByOne(player, offering, tributes.cancelable);
}

void UseTributeReductions(Card monster, Player player) {
  for (Effect reduction : TributeReductions(monster, player)) reduction.UseCountLimit(player);
}

}  // namespace engine

using namespace engine;

Card::TributeRequirement Card::GetTributeRequirement() const {
  int level = GetLevel();
  int usual = level >= 7 ? 2 : level >= 5 ? 1 : 0;
  if (usual == 0) return {0, 0};
  int least = usual;
  for (Effect reduction : TributeReductions(*this, (*this)->place.controler)) {
    least -= ValueOf(reduction, *this).Int();
  }
  // With a reduction of 1, Level 8 needs from 1 to 2 Tributes. The clamp keeps a larger reduction
  // from going below 0.
  return {std::clamp(least, 0, usual), usual};
}

bool Duel::CheckTribute(Card monster, const SummonTributes& tributes) {
  return CanTributeFor(monster, monster->place.controler, WithMax(tributes));
}

Group Duel::SelectTribute(Player player, Card monster, const SummonTributes& tributes) {
  RequireMayAct("SelectTribute");
  return ChooseTributesFor(monster, player, WithMax(tributes));
}

int Duel::unwrapped::GetTributeCount(Card monster) {
  return TotalWorthFor(TributesFor(monster, monster->place.controler, {}), monster);
}
