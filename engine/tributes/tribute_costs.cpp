// Which monsters can be Tributed for a cost or a procedure, as opposed to a Tribute Summon.
#include "game.h"
#include "piles.h"
#include "tribute_search.h"

namespace engine {
namespace {

// The effect that lets the player Tribute this monster of the opponent's, if any.
Effect PermissionToTribute(Card card, Player player) {
  return card.IsHasEffect(EFFECT_EXTRA_RELEASE_NONSUM, player);
}

Cards Releasable(Player player, const TributeOptions& options) {
  Cards pool;
  // The hand joins only on request, and only the player's own; the opponent adds just the Monster
  // Zones.
  CollectCards(player, options.from_hand ? LOCATION_MZONE | LOCATION_HAND : LOCATION_MZONE, pool);
  CollectCards(player.Opponent(), LOCATION_MZONE, pool);
  std::erase_if(pool, [&](Card card) {
    // Control decides whose monster it is, not ownership: one that the player has taken over needs
    // no permission.
    bool theirs = card->place.controler != player;
    if (theirs && !options.opposing && !PermissionToTribute(card, player)) return true;
    // The hand can hold Spells and Traps, so what is not a monster is dropped before the caller's
    // filter sees it.
    if (options.except.IsContains(card) || !card.IsMonster()) return true;
    return !card.IsReleasable() || !options.filter(card);
  });
  return pool;
}

Destination CostDestinationOf(Player player, const TributeOptions& options) {
  return {options.summoned, RealOr(options.to, player), {.user = player, .zones = options.zones}};
}

// `options` must outlive the result.
Offering OfferingOf(Player player, const TributeOptions& options) {
  Destination destination = CostDestinationOf(player, options);
  return {Releasable(player, options), WithMax(options).max,
          [&options, destination](const Group& chosen) -> Verdict {
            // Size and zone are settled before the caller's check, which therefore never gets a
            // set below the minimum.
            if (chosen.size() < options.min || !destination.IsFreeWithout(chosen)) return false;
            return options.check ? options.check(chosen) : Verdict(true);
          }};
}

}  // namespace
}  // namespace engine

using namespace engine;

Group Duel::GetReleaseGroup(Player player, bool from_hand) {
  // No options but the hand are given, so opposing monsters appear only with a permission.
  return Group(Releasable(player, {.from_hand = from_hand}));
}

bool Duel::CheckReleaseGroup(Player player, const TributeOptions& options) {
  Offering offering = OfferingOf(player, options);
  // The pool's size is compared first, as the search may have to try many combinations.
  return std::ssize(offering.pool) >= options.min && CanComplete(offering, {});
}

Group Duel::SelectReleaseGroup(Player player, const TributeOptions& options) {
  RequireMayAct("SelectReleaseGroup");
  Offering offering = OfferingOf(player, options);
  // With no check of the caller's and a zone free already, any set of the right size will do, and
  // the player picks it in one go. Otherwise, or when cancelling is allowed, the choice goes card
  // by card.
  bool any_will_do = !options.check && CostDestinationOf(player, options).IsFree();
  Group chosen = any_will_do && !options.cancelable
                     ? PickAny(player, offering.pool, options.min, offering.most)
                     : PickOneByOne(player, offering, options.cancelable);
  for (Card card : chosen) {
    if (options.opposing || card->place.controler == player) continue;
    // The permission is looked up again for each chosen monster and its use counted here, after
    // the choice; building the pool spends nothing.
    if (Effect permission = PermissionToTribute(card, player)) permission.UseCountLimit(player);
  }
  return chosen;
}

bool Duel::CheckReleaseGroupEx(Player player, TributeOptions options) {
  // The flag is set on this function's own copy, which also lives as long as the offering that
  // refers to it.
  options.from_hand = true;
  return CheckReleaseGroup(player, options);
}

Group Duel::SelectReleaseGroupEx(Player player, TributeOptions options) {
  options.from_hand = true;
  return SelectReleaseGroup(player, options);
}
