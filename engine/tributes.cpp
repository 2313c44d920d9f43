/*
 * Finds and picks the monsters that a player Tributes, for Tribute Summons and for other costs.
 * Both kinds build an Offering, a pool of cards with a test for finished sets, and share the
 * search in CanComplete and the picking in PickOneByOne. They differ in the pool and in the test:
 * a Tribute Summon lets a card count as more than one, while other Tributes count cards and may
 * add a check of the caller's own. Both tests also need a zone for the monster once the Tributes
 * are gone. The Check functions only ask, and the Select functions need leave to act.
 */
#include "tributes.h"

#include <algorithm>

#include "game.h"
#include "locks.h"
#include "piles.h"
#include "zones.h"

namespace engine {
namespace {

// ---- Finding and picking a set of Tributes

// The cards that may be Tributed, and which sets of them will do.
struct Offering {
  Cards pool;
  int most;  // cards in a set
  GroupCheck accepts;
};

// Whether cards of the pool, from `next` on, can be added to `chosen` so that it will do.
bool CanComplete(const Offering& offering, const Group& chosen, std::size_t next = 0) {
  Verdict verdict = offering.accepts(chosen);
  if (verdict.ok) return true;
  // A hopeless verdict says that adding cards cannot help, which cuts off the whole branch.
  if (verdict.hopeless || chosen.size() >= offering.most) return false;
  for (std::size_t i = next; i < offering.pool.size(); ++i) {
    Card card = offering.pool[i];
    if (chosen.IsContains(card)) continue;
    // The group is changed in place and restored right after, despite the const reference. Going
    // on from i + 1 tries each combination once, not once per order.
    bool possible = CanComplete(offering, chosen.AddCard(card), i + 1);
    chosen.RemoveCard(card);
    if (possible) return true;
  }
  return false;
}

Group Continuations(const Offering& offering, const Group& chosen) {
  if (chosen.size() >= offering.most) return {};
  // The search starts again from the front of the pool for each card, so the player may pick in
  // any order. The sum makes a new group and leaves `chosen` alone.
  return Group(offering.pool).Filter([&](Card card) {
    return !chosen.IsContains(card) && CanComplete(offering, chosen + card);
  });
}

// One card at a time, never offering one that leads nowhere.
Group PickOneByOne(Player player, const Offering& offering, bool cancelable) {
  constexpr int kMostSteps = 10'000;
  Group chosen;
  // The player can take cards back, so the loop need not end by itself; the limit stops a chooser
  // that goes back and forth forever.
  for (int step = 0; step < kMostSteps; ++step) {
    Group open = Continuations(offering, chosen);
    // Nothing can be added: the set is full or complete, or no set was possible to begin with and
    // the result is empty.
    if (open.empty()) return chosen;
    // Stopping is allowed with a set that will do, or with nothing chosen when the choice may be
    // cancelled. The caller sees a cancelled choice as an empty group.
    bool may_stop = offering.accepts(chosen).ok || (cancelable && chosen.empty());
    Duel::Hint(HINT_SELECTMSG, player, HINTMSG_RELEASE);
    Card card = open.SelectUnselect(chosen, player, may_stop);
    if (!card) return chosen;
    // Picking a chosen card again takes it back.
    chosen.IsContains(card) ? chosen.RemoveCard(card) : chosen.AddCard(card);
  }
  throw EndlessLoop{"a choice of Tributes"};
}

Group PickAny(Player player, const Cards& pool, int min, int max) {
  Duel::Hint(HINT_SELECTMSG, player, HINTMSG_RELEASE);
  return Group(pool).Select(player, min, max);
}

// Where the monster is to go that the Tributes are for.
struct Destination {
  Card monster;
  Player field;
  ZoneOptions options;

  bool IsFreeWithout(const Group& leaving) const {
    // The zones of the leaving cards count as free, so a full field will do if a Tribute makes
    // room. Without a monster there is nothing to place.
    return !monster || FreeZones(field, LOCATION_MZONE, monster, options, leaving) != 0;
  }
};

// ---- Tribute Summons

Zones ZoneOf(Card card, Player viewer) {
  const Zones zone = ZoneBit(LOCATION_MZONE, card->place.sequence);
  // The opponent's zones sit in the higher bits of the mask, so one mask of allowed zones covers
  // both fields.
  return card.IsControler(viewer) ? zone : zone << kOpponentShift;
}

bool CanBeTributedFor(Card tribute, Card monster, Player player, const SummonTerms& terms) {
  if (tribute == monster || (tribute->status & STATUS_BATTLE_DESTROYED)) return false;
  // The zone mask binds only cards in Monster Zones; extra Tributes from elsewhere pass it by.
  if (tribute->place.location == LOCATION_MZONE &&
      !(ZoneOf(tribute, player) & terms.tribute_zones)) {
    return false;
  }
  if (AnyHolds(tribute, EFFECT_UNRELEASABLE_SUM, monster)) return false;
  // Here the limit belongs to the monster being summoned, and a nonzero value for a Tribute rules
  // that Tribute out.
  for (Effect limit : EffectsOn(monster, EFFECT_TRIBUTE_LIMIT)) {
    if (ValueOf(limit, tribute)) return false;
  }
  return Duel::IsPlayerCanRelease(player, tribute);
}

// The permission's value holds the positions both of the Tributes and of the monster summoned.
void AddExtraTributes(Effect permission, Card monster, Player player, bool set, Cards& pool) {
  auto positions = permission->value ? ValueOf(permission, monster).As<Position>() : ~POS_NONE;
  // A permission whose value holds only face-up positions adds nothing for a Set, and one with
  // only face-down positions nothing for a Summon.
  if (!(positions & (set ? POS_FACEDOWN : POS_FACEUP))) return;
  Cards reached;
  CollectCards(player, Location(permission->own_range), reached);
  CollectCards(player.Opponent(), Location(permission->opposing_range), reached);
  for (Card card : reached) {
    // Position matters only on the field; a card in the hand is taken without that test.
    if (card.IsOnField() && !(card->place.position & positions)) continue;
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
  // Extra Tributes go through the same filter and bans as the monsters on the field, so this must
  // come after they are added.
  std::erase_if(pool, [&](Card card) {
    return !tributes.filter(card) || !CanBeTributedFor(card, monster, player, tributes.terms);
  });
  return pool;
}

// How many Tributes the card can count as; it can always count as one.
int WorthFor(Card tribute, Card monster) {
  // Triple is asked first, so a card with both effects is worth 3.
  if (AnyHolds(tribute, EFFECT_TRIPLE_TRIBUTE, monster)) return 3;
  return AnyHolds(tribute, EFFECT_DOUBLE_TRIBUTE, monster) ? 2 : 1;
}

int TotalWorthFor(const Cards& tributes, Card monster) {
  int total = 0;
  for (Card tribute : tributes) total += WorthFor(tribute, monster);
  return total;
}

bool CanCountAs(const Group& tributes, Card monster, int min, int max) {
  std::uint64_t totals = 1;  // a bit for each number that they can count as
  // Each card shifts the reachable totals by 1 and by its worth. From bit 0, a card worth 2 gives
  // bits 1 and 2; a second one worth 3 gives bits 2 to 5, so the pair can count as 2, 3, 4 or 5.
  for (Card tribute : tributes) totals = totals << 1 | totals << WorthFor(tribute, monster);
  // The cap at 63 keeps the shift within the 64 bits. With no Tributes only total 0 is set, which
  // will do only when `min` is 0 or less.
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

Offering OfferingFor(Card monster, Cards pool, Destination destination, int min, int max) {
  // Each card counts as at least one, so `max` also bounds the number of cards. The test holds
  // copies and depends on none of the caller's variables.
  return {std::move(pool), max, [=](const Group& chosen) {
            return CanCountAs(chosen, monster, min, max) && destination.IsFreeWithout(chosen);
          }};
}

Effects TributeReductions(Card monster, Player player) {
  return UsableEffectsOn(monster, EFFECT_DECREASE_TRIBUTE, player);
}

template <class Options>
Options WithMax(Options options) {
  // A maximum below the minimum is raised to it: 2 and 1 become 2 and 2.
  options.max = std::max(options.min, options.max);
  return options;
}

// ---- Other Tributes

// The effect that lets the player Tribute this monster of the opponent's, if any.
Effect PermissionToTribute(Card card, Player player) {
  return card.IsHasEffect(EFFECT_EXTRA_RELEASE_NONSUM, player);
}

Cards Releasable(Player player, const TributeOptions& options) {
  Cards pool;
  CollectCards(player, options.from_hand ? LOCATION_MZONE | LOCATION_HAND : LOCATION_MZONE, pool);
  CollectCards(player.Opponent(), LOCATION_MZONE, pool);
  std::erase_if(pool, [&](Card card) {
    bool theirs = card->place.controler != player;
    // The opponent's monsters need a permission each, unless the caller opens that field to the
    // player.
    if (theirs && !options.opposing && !PermissionToTribute(card, player)) return true;
    if (options.except.IsContains(card) || !card.IsMonster()) return true;
    return !card.IsReleasable() || !options.filter(card);
  });
  return pool;
}

Destination DestinationOf(Player player, const TributeOptions& options) {
  return {options.summoned, RealOr(options.to, player), {.user = player, .zones = options.zones}};
}

// `options` must outlive the result.
Offering OfferingOf(Player player, const TributeOptions& options) {
  Destination destination = DestinationOf(player, options);
  return {Releasable(player, options), WithMax(options).max,
          [&options, destination](const Group& chosen) -> Verdict {
            // The caller's check runs last, so it sees only sets that are large enough and leave a
            // zone free.
            if (chosen.size() < options.min || !destination.IsFreeWithout(chosen)) return false;
            return options.check ? options.check(chosen) : Verdict(true);
          }};
}

}  // namespace

bool CanTributeFor(Card monster, Player player, const SummonTributes& tributes) {
  int min = LeastOf(tributes);
  if (min > tributes.max) return false;
  Destination destination = DestinationOf(monster, player, tributes);
  if (tributes.max == 0) return destination.IsFreeWithout({});
  Cards pool = TributesFor(monster, player, tributes);
  // A quick way out before the search: if the whole pool is worth too little, or leaves no zone
  // even when all of it goes, no part of it will do.
  if (TotalWorthFor(pool, monster) < min || !destination.IsFreeWithout(Group(pool))) return false;
  return CanComplete(OfferingFor(monster, std::move(pool), destination, min, tributes.max), {});
}

Group ChooseTributesFor(Card monster, Player player, const SummonTributes& tributes) {
  // An empty group stands for no Tributes needed, for none possible and for a cancelled choice
  // alike; the caller must tell them apart.
  if (tributes.max == 0 || !CanTributeFor(monster, player, tributes)) return {};
  Destination destination = DestinationOf(monster, player, tributes);
  Cards pool = TributesFor(monster, player, tributes);
  // The total equals the number of cards only when each is worth exactly one. With a zone already
  // free, any cards within the limits will do, and one plain selection is enough. It offers no way
  // to cancel, hence the second condition.
  bool any_will_do =
      TotalWorthFor(pool, monster) == std::ssize(pool) && destination.IsFreeWithout({});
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
  for (Effect reduction : TributeReductions(*this, GetControler())) {
    least -= ValueOf(reduction, *this).Int();
  }
  // At level 8 the usual number is 2: a reduction of 1 gives {1, 2}, and reductions of 3 in all
  // give {0, 2}. The clamp also keeps a negative reduction from asking for more than usual.
  return {std::clamp(least, 0, usual), usual};
}

bool Duel::CheckTribute(Card monster, const SummonTributes& tributes) {
  return CanTributeFor(monster, monster.GetControler(), WithMax(tributes));
}

Group Duel::SelectTribute(Player player, Card monster, const SummonTributes& tributes) {
  RequireMayAct("SelectTribute");
  return ChooseTributesFor(monster, player, WithMax(tributes));
}

int Duel::unwrapped::GetTributeCount(Card monster) {
  return TotalWorthFor(TributesFor(monster, monster.GetControler(), {}), monster);
}

Group Duel::GetReleaseGroup(Player player, bool from_hand) {
  return Group(Releasable(player, {.from_hand = from_hand}));
}

bool Duel::CheckReleaseGroup(Player player, const TributeOptions& options) {
  Offering offering = OfferingOf(player, options);
  // Too small a pool is turned away before the costlier search.
  return std::ssize(offering.pool) >= options.min && CanComplete(offering, {});
}

Group Duel::SelectReleaseGroup(Player player, const TributeOptions& options) {
  RequireMayAct("SelectReleaseGroup");
  Offering offering = OfferingOf(player, options);
  bool any_will_do = !options.check && DestinationOf(player, options).IsFreeWithout({});
  Group chosen = any_will_do && !options.cancelable
                     ? PickAny(player, offering.pool, options.min, offering.most)
                     : PickOneByOne(player, offering, options.cancelable);
  for (Card card : chosen) {
    // A permission's use is spent only for an opposing monster that needed it, not when the whole
    // field was open anyway.
    if (options.opposing || card.IsControler(player)) continue;
    if (Effect permission = PermissionToTribute(card, player)) permission.UseCountLimit(player);
  }
  return chosen;
}

bool Duel::CheckReleaseGroupEx(Player player, TributeOptions options) {
  // `options` is a copy, so the caller's own stays as it was.
  options.from_hand = true;
  return CheckReleaseGroup(player, options);
}

Group Duel::SelectReleaseGroupEx(Player player, TributeOptions options) {
  options.from_hand = true;
  return SelectReleaseGroup(player, options);
}
