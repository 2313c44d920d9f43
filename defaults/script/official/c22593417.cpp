// 2+ Effect Monsters. If a monster is Special Summoned to a zone that a Link Monster points to,
// except this card: you discard 1 or 2 cards at random, then your opponent discards as many cards.
// While this card is Extra Linked: you can make your opponent discard 2 cards, and if that empties
// their hand, inflict 3000 damage to them. You can use only 1 effect of this card's name per turn,
// and only once that turn.
#include <algorithm>

#include "families/topologic.h"

namespace c22593417 {

constexpr Passcode id = 22593417;

static Group discardable(Player player) {
  return Duel::GetFieldGroup(player, LOCATION_HAND).Filter([](Card c) {
    return c.IsDiscardable(REASON_EFFECT);
  });
}

static bool handestg(const Call& call) {
  if (call.IsProbe()) return true;
  int mine = std::min(2, discardable(call.tp).size());
  if (mine > 0) {
    int theirs = std::min(2, discardable(call.Opponent()).size());
    Duel::SetOperationInfo(CATEGORY_HANDES, Amount(PLAYER_ALL, std::min(mine, theirs)));
  }
  return true;
}

static void handesop(const Call& call) {
  Group mine = discardable(call.tp);
  if (mine.empty()) return;
  int count = 1;
  if (mine.size() >= 2) {
    Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_NUMBER);
    count = Duel::AnnounceNumber(call.tp, {1, 2});
  }
  Group picked = mine.RandomSelect(call.tp, count);
  int discarded = Duel::SendtoGrave(picked, REASON_EFFECT | REASON_DISCARD);
  Group theirs = discardable(call.Opponent());
  if (discarded == 0 || theirs.size() < discarded) return;
  Group chosen = step::Select(call.Opponent(), HINTMSG_TOGRAVE, theirs, discarded);
  Duel::SendtoGrave(chosen, REASON_EFFECT | REASON_DISCARD);
}

static bool burntg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 2));
  return true;
}

static void burnop(const Call& call) {
  Player opponent = call.Opponent();
  int count = Duel::GetFieldGroupCount(opponent, LOCATION_HAND) == 1 ? 1 : 2;
  if (Duel::DiscardHand(opponent, {}, count, count, REASON_EFFECT | REASON_DISCARD) > 0 &&
      Duel::GetFieldGroupCount(opponent, LOCATION_HAND) == 0) {
    Duel::BreakEffect();
    Duel::Damage(opponent, 3000, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCountLimit(1, id)
      .SetCondition(topologic::SummonedIntoLinkedZone)
      .SetTarget(handestg)
      .SetOperation(handesop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_HANDES | CATEGORY_DAMAGE)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return call.Handler().IsExtraLinked(); })
      .SetTarget(burntg)
      .SetOperation(burnop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22593417
