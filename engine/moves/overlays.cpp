/*
 * Attaches cards to Xyz monsters as materials, counts them and detaches them. Attaching goes
 * through Overlay, which first deals with the materials that the new ones hold themselves and then
 * relocates the cards one by one. The checks and removals gather a pool from a player's sides, a
 * group of hosts or a single monster, and hand it to the same two helpers, so that both judge by
 * the same rule. A removal offers replacement effects first and sends only the remainder to the
 * Graveyard. The detaching event is not raised there but worked out afterwards from the cards that
 * moved.
 */
#include "overlays.h"

#include "overlay_hosts.h"

#include <algorithm>

#include "game.h"
#include "log.h"
#include "piles.h"

namespace engine {
namespace {

// The sides are seen from the given player, whose own materials come first. An empty zone holds a
// null card and is skipped.
Cards MaterialsOn(Player player, Side sides) {
  Cards materials;
  auto collect = [&](Player side) {
    for (Card card : game().players[side].monsters) {
      if (card) materials.insert(materials.end(), card->overlays.begin(), card->overlays.end());
    }
  };
  if (sides != Side::Opponent) collect(player);
  if (sides != Side::You) collect(player.Opponent());
  return materials;
}

void AttachOne(Card xyz, Card card) {
  NoteWriteTo(card);
  // Relocate expects the cause to be set beforehand. The material goes to the side of the
  // monster's controller, whoever had it before.
  card->cause = {REASON_XYZ | REASON_MATERIAL, game().actor.player, game().actor.effect, xyz};
  Log(card, " is attached to ", xyz);
  Relocate(card, {xyz->place.controler, LOCATION_OVERLAY, kOnTop, POS_FACEUP}, xyz);
}

// The event that a replacement's condition and operation receive; its value is the least number of
// materials to be detached.
Event Detaching(Player player, int count, Reason reason) {
  return {.ep = player, .ev = count, .re = game().actor.effect, .r = reason, .rp = player};
}

// The EFFECT_OVERLAY_REMOVE_REPLACE effects that could pay for detaching.
Effects Replacements(Player player, int count, Reason reason) {
  // With no effect acting there is nothing to replace, so a detaching by rule finds no candidates.
  if (game().index[EFFECT_OVERLAY_REMOVE_REPLACE].empty() || !game().actor.effect) return {};
  Effects effects = ContinuousEffects(EFFECT_OVERLAY_REMOVE_REPLACE);
  std::erase_if(effects, [&](Effect effect) {
    // The limit and the condition belong to the replacement's own player, who may differ from the
    // one detaching.
    Player user = effect.GetHandlerPlayer();
    return !effect.CheckCountLimit(user) ||
           !Passes(effect->condition, CallFor(effect, user, Detaching(player, count, reason)));
  });
  return effects;
}

bool CanDetach(std::size_t available, Player player, int count, Reason reason) {
  // cmp_greater_equal compares the true values, where a plain comparison would turn a negative
  // count into a huge unsigned number. One usable replacement is enough, whatever number it will
  // stand in for.
  return std::cmp_greater_equal(available, count) || !Replacements(player, count, reason).empty();
}

// How many materials a replacement stood in for. The player must use one when too few are there.
int Replace(int available, Player player, int count, Reason reason) {
  Effects effects = Replacements(player, count, reason);
  for (Effect effect : effects) {
    // Only the last candidate is forced. With no materials, one needed and two replacements, the
    // player may decline the first, and the second is then used without a question.
    bool forced = available < count && effect == effects.back();
    if (!forced && !Duel::SelectEffectYesNo(player, effect.GetHandler(), effect->description))
      continue;
    Player user = effect.GetHandlerPlayer();
    effect.UseCountLimit(user);
    // Ends the search, so at most one replacement serves each detaching.
    return Perform(effect->operation, CallFor(effect, user, Detaching(player, count, reason)))
        .Int();
  }
  return 0;
}

int Detach(const Cards& materials, Player player, int min, int max, Reason reason) {
  RequireMayAct("RemoveOverlayCard");
  // A maximum below the minimum is raised to it, which keeps the selection range valid.
  max = std::max(min, max);
  if (!CanDetach(materials.size(), player, min, reason)) return 0;
  int replaced = Replace(static_cast<int>(materials.size()), player, min, reason);
  // The replacement's operation has run by now and may have moved materials, so only cards that
  // are still attached are offered.
  Group pool = Group(materials).Filter([](Card card) { return card.IsLocation(LOCATION_OVERLAY); });
  if (replaced >= max || pool.empty()) return replaced;
  Duel::Hint(HINT_SELECTMSG, player, HINTMSG_REMOVEXYZ);
  // What was replaced counts towards both bounds: with 2 to 3 asked and 1 replaced, the player
  // picks 1 to 2 cards. If 2 are sent, the result is 3.
  Group chosen = pool.Select(player, std::max(min - replaced, 0), max - replaced);
  return replaced + Duel::SendtoGrave(chosen, reason, player);
}

}  // namespace

void RaiseDetaching(const Cards& moved) {
  if (!(game().global_flags & GLOBALFLAG_DETACH_EVENT)) return;
  Group hosts;
  Cause cause;
  for (Card card : moved) {
    Card host = card->previous_overlay_target;
    // Leaves out cards that were no materials, those that passed to another monster, and those
    // whose monster is no longer in a Monster Zone, since its departure is not a detaching.
    if (!host || card->overlay_target || !host.IsLocation(LOCATION_MZONE)) continue;
    hosts.AddCard(host);
    // One event covers all the hosts and carries the cause of the last card that counted.
    cause = card->cause;
  }
  if (hosts.empty()) return;
  RaiseOnAll(EventOf(EVENT_DETACH_MATERIAL, hosts, cause));
}

}  // namespace engine

using namespace engine;

void Duel::Overlay(Card xyz, const Group& cards, bool their_materials_to_grave) {
  RequireMayAct("Overlay");
  // A monster that is being summoned may be in neither place yet and still take materials.
  if (!xyz.IsLocation(LOCATION_MZONE | LOCATION_EXTRA) && !xyz->being_summoned) return;
  Group attached = cards.Filter([xyz](Card card) {
    return card != xyz && card->overlay_target != xyz && !card.IsType(TYPE_TOKEN);
  });
  Group theirs;
  for (Card card : attached) theirs.Merge(card.GetOverlayGroup());
  // A material that is itself among the cards to attach is handled with them, not a second time
  // here.
  theirs.Sub(attached);
  if (their_materials_to_grave && !theirs.empty()) {
    // Sent by the rule, with no effect and no player as the actor.
    Acting rule({}, PLAYER_NONE);
    SendtoGrave(theirs, REASON_RULE);
  } else {
    for (Card card : theirs) AttachOne(xyz, card);
  }
  // Materials go first, or their monster's departure would send them to the Graveyard.
  auto [materials, others] = attached.Split([](Card card) { return !!card->overlay_target; });
  for (Card card : materials + others) AttachOne(xyz, card);
  FlushEvents();
  // Holds the cards that were asked for, without the materials that came along with them.
  game().moves.operated = attached;
}

Group Duel::GetOverlayGroup(Player player, Side sides) { return Group(MaterialsOn(player, sides)); }

int Duel::GetOverlayCount(Player player, Side sides) {
  return static_cast<int>(MaterialsOn(player, sides).size());
}

bool Duel::CheckRemoveOverlayCard(Player player, Side sides, int count, Reason reason) {
  return CanDetach(MaterialsOn(player, sides).size(), player, count, reason);
}

int Duel::RemoveOverlayCard(Player player, Side sides, int min, int max, Reason reason) {
  return Detach(MaterialsOn(player, sides), player, min, max, reason);
}

static Cards MaterialsOf(const Group& hosts) {
  Cards materials;
  for (Card host : hosts) {
    materials.insert(materials.end(), host->overlays.begin(), host->overlays.end());
  }
  return materials;
}

bool Duel::CheckRemoveOverlayCard(Player player, const Group& hosts, int count, Reason reason) {
  return CanDetach(MaterialsOf(hosts).size(), player, count, reason);
}

int Duel::RemoveOverlayCard(Player player, const Group& hosts, int min, int max, Reason reason) {
  return Detach(MaterialsOf(hosts), player, min, max, reason);
}

Group Card::GetOverlayGroup() const { return Group((*this)->overlays); }
// A monster that has just left the Monster Zone for elsewhere than the field still tells, until
// its next move, how many materials it held as it left.
int Card::GetOverlayCount() const {
  const Card& card = *this;
  // After a monster with 2 materials goes from its zone to the Graveyard, its own list no longer
  // tells, and the noted 2 is returned. If it is then banished, its previous place is the
  // Graveyard and the live list counts again.
  if (card->place.location & (LOCATION_ONFIELD | LOCATION_OVERLAY) ||
      card->previous.location != LOCATION_MZONE) {
    return static_cast<int>(card->overlays.size());
  }
  return card->overlays_when_left;
}
Card Card::GetOverlayTarget() const { return (*this)->overlay_target; }

bool Card::CheckRemoveOverlayCard(Player player, int count, Reason reason) const {
  return CanDetach((*this)->overlays.size(), player, count, reason);
}

int Card::RemoveOverlayCard(Player player, int min, int max, Reason reason) const {
  // Copied because detaching changes the monster's own list while the pool is in use.
  return Detach(Cards((*this)->overlays), player, min, max, reason);
}
