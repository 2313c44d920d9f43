// Reveal 1 Level 5 or higher Ancient Gear monster in your hand, and banish Ancient Gear monsters
// from your Graveyard whose Levels add up to exactly twice its Level. This turn, the revealed
// monster can be Normal Summoned without Tributing.
#include "families/ancient_gear.h"

namespace c30435145 {

// Trades banished monsters for a tributeless Normal Summon of a revealed hand monster. The probe
// in target and the choice in operation share banish_pool and revealable, so both apply the same
// exact-sum test. The summon permission is then registered on the revealed monster, with ntcon as
// its condition.
constexpr Passcode id = 30435145;

static bool rfilter(Card c) {
  return c.HasLevel() && ancient_gear::IsMember(c) && c.IsAbleToRemove() &&
         aux::SpElimFilter(c, {.faceup = true});
}

static Group banish_pool(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where(rfilter));
}

// A Level 8 monster qualifies only if 1 to 99 pool cards total exactly 16, such as 8 + 4 + 4. The
// pool is captured by value, so the query does not depend on the caller's group.
static Query revealable(Player tp, const Group& pool) {
  return Own(tp, LOCATION_HAND).Where([pool](Card c) {
    return c.IsLevelAbove(5) && ancient_gear::IsMember(c) &&
           pool.CheckWithSumEqual(&Card::GetLevel, c.GetLevel() * 2, 1, 99);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(revealable(call.tp, banish_pool(call.tp)));
  }
  return step::Declare(call, CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
}

static bool ntcon(Effect, Card c, int min_tributes) {
  // Without a card there is nothing to check, so this returns before c is used.
  if (!c) return true;
  return min_tributes == 0 && c.IsLevelAbove(5) &&
         Duel::GetLocationCount(c.GetControler(), LOCATION_MZONE) > 0;
}

static void operation(const Call& call) {
  Group pool = banish_pool(call.tp);
  // Choosing against this same pool means a matching sum exists for the selection below.
  Card monster = step::SelectOne(call.tp, aux::Stringid(id, 1), revealable(call.tp, pool));
  if (!monster) return;
  Duel::ConfirmCards(call.Opponent(), monster);
  Duel::ShuffleHand(call.tp);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_REMOVE);
  Group banished = pool.SelectWithSumEqual(call.tp, &Card::GetLevel, monster.GetLevel() * 2, 1, 99);
  Duel::Remove(banished, POS_FACEUP, REASON_EFFECT);
  SingleEffect(call.Handler(), EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(ntcon)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(monster);
}

static void initial_effect(Card c) {
  Activation(c).SetTarget(target).SetOperation(operation).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ANCIENT_GEAR}};
}

}  // namespace c30435145
