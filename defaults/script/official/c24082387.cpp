// Send monsters you control to the Graveyard: Special Summon 1 Alien monster from your Deck whose
// Level equals their total original Level. If none is Special Summoned, you take 2000 damage.
#include "families/alien.h"

namespace c24082387 {

constexpr Passcode id = 24082387;
// Label value that cost leaves for the target probe. A real total can't collide with it, since at
// least one card with a Level is sent.
constexpr int kCostMark = -100;

static bool costfilter(Card c) {
  return c.HasLevel() && c.IsAbleToGraveAsCost() && c.IsMonsterCard();
}

static Query summonable_of(const Call& call, int level) {
  return Own(call.tp, LOCATION_DECK)
      .Where([level](Card c) { return alien::IsMember(c) && c.IsMonster() && c.IsLevel(level); })
      .Where(step::Summonable(call));
}

// Sums original Levels, so Level changes on the field don't count: originals of 4 and 3 call for a
// Level 7 Alien.
static int total_level(const Group& g) { return g.GetSum(&Card::GetOriginalLevel); }

// Marks the label even when probing, because target's probe passes only if this ran first. A set
// of monsters is acceptable when its leaving frees a Monster Zone and the Deck holds a summonable
// Alien of exactly its total Level.
static bool cost(const Call& call) {
  call.e.SetLabel(kCostMark);
  Group pool = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(costfilter));
  auto acceptable = [call](const Group& g) {
    return Duel::GetMZoneCount(call.tp, g) > 0 &&
           Duel::IsExistingMatchingCard(summonable_of(call, total_level(g)));
  };
  // The floor of 1 keeps max from dropping below min when the pool is empty.
  Pick pick = {.min = 1, .max = std::max(pool.size(), 1), .check = acceptable};
  if (call.IsProbe()) return !pool.empty() && aux::CanSelectGroup(pool, pick);
  pick.hint = HINTMSG_TOGRAVE;
  pick.finish = acceptable;
  Group sent = aux::SelectUnselectGroup(call.tp, pool, pick);
  Duel::SendtoGrave(sent, REASON_COST);
  call.e.SetLabel(total_level(sent));
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    bool paid = call.e.GetLabel() == kCostMark;
    call.e.SetLabel(0);
    return paid;
  }
  // Moves the total from the label to this chain link, where activate reads it, then clears the
  // label so that no stale value remains.
  Duel::SetTargetParam(call.e.GetLabel());
  call.e.SetLabel(0);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE, Amount(call.tp, 2000));
  return true;
}

// Searches the Deck again at resolution, so a match that existed at activation may be gone; the
// damage then applies.
static void activate(const Call& call) {
  int level = Duel::GetChainInfo(0).target_param;
  bool summoned = static_cast<bool>(step::SummonOne(call, summonable_of(call, level)));
  if (!summoned) Duel::Damage(call.tp, 2000, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DAMAGE)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ALIEN}}; }

}  // namespace c24082387
