// Once per turn, you can use one of these effects (Quick Effect):
// - Target 1 monster you control or in your Graveyard that is a face-up Goblin monster, and 1 of
//   your opponent's monsters in the same kind of place; banish both.
// - Send this card to the Graveyard, then target 5 of your banished Goblin cards with different
//   names; Special Summon them.
#include "card_script.h"
#include "families/goblin.h"

namespace c15094540 {

// Gives a card in the Spell & Trap Zone two quick effects that share one use per turn, because
// both register the same count limit on the id. Each effect gathers a pool of cards that can be
// targeted, lets the player pick a group that passes a check, and stores that group as the chain's
// targets. Resolution then works only from the targets still available, so the banish and the
// summon each recheck how many are left.
constexpr Passcode id = 15094540;

// The Goblin and face-up tests apply only to the player's own cards; an opponent's monster passes
// even when face-down, as long as it can be banished and targeted.
static bool rmfilter(const Call& call, Card c) {
  if (!c.IsMonster() || !c.IsAbleToRemove() || !c.IsCanBeEffectTarget(call.e)) return false;
  if (!c.IsControler(call.tp)) return true;
  return (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup()) && goblin::Is(c);
}

static Group pairable(const Call& call) {
  return Duel::GetMatchingGroup(
      Both(LOCATION_MZONE | LOCATION_GRAVE).Where([call](Card c) { return rmfilter(call, c); }));
}

static Pick pair(Player tp) {
  return {.min = 2,
          .max = 2,
          .check = [tp](const Group& g) -> Verdict {
            if (g.size() != 2) return false;
            // One card must belong to each player, and the count in the Monster Zone must be 0 or
            // 2. Two field monsters give 2 and two in Graveyards give 0, while a mixed pair gives
            // 1 and is refused.
            return g.FilterCount([tp](Card c) { return c.IsControler(tp); }) == 1 &&
                   (g.FilterCount([](Card c) { return c.IsLocation(LOCATION_MZONE); }) != 1);
          },
          .hint = HINTMSG_REMOVE};
}

static bool rmtg(const Call& call) {
  if (call.chkc) return false;
  Group pool = pairable(call);
  if (call.IsProbe()) return aux::CanSelectGroup(pool, pair(call.tp));
  Group picked = aux::SelectUnselectGroup(call.tp, pool, pair(call.tp));
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(picked));
  return true;
}

static void rmop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  // The banish is all or nothing: if either target is gone by resolution, the other stays where it
  // is.
  if (targets.size() == 2) Duel::Remove(targets, POS_FACEUP, REASON_EFFECT);
}

static bool spcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGraveAsCost() && c.IsStatus(STATUS_EFFECT_ENABLED);
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static Group summonable(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_REMOVED).Where([call](Card c) {
    return c.IsFaceup() && goblin::Is(c) && c.IsCanBeEffectTarget(call.e) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  }));
}

static bool sptg(const Call& call) {
  if (call.chkc) return false;
  Group pool = summonable(call);
  if (call.IsProbe()) {
    // Sending this card away as cost frees no Monster Zone, so five must already be open. Five
    // cards sharing four names fail the class count.
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 5 && !step::IsOneAtATime(call.tp) &&
           pool.size() >= 5 && pool.GetClassCount(&Card::GetCode) >= 5;
  }
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 5, .max = 5, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(picked));
  return true;
}

static void spop(const Call& call) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Group targets = Duel::GetTargetCards(call.e);
  if (ft <= 0 || targets.empty() || (targets.size() > 1 && step::IsOneAtATime(call.tp))) return;
  // Zones may have filled since activation. With 5 targets and 3 open zones, the player picks 3 to
  // summon and the other 2 go to the Graveyard by rule.
  if (static_cast<int>(targets.size()) <= ft) {
    Duel::SpecialSummon(targets, call.tp);
    return;
  }
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_SPSUMMON);
  Group chosen = targets.Select(call.tp, ft);
  Duel::SpecialSummon(chosen, call.tp);
  Duel::SendtoGrave(targets.Sub(chosen), REASON_RULE);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOBLIN}};
}

}  // namespace c15094540
