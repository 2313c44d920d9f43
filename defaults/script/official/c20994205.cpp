// Activate only if your opponent controls a monster Special Summoned from the Extra Deck and you
// control none. Choose 4 Number Xyz Monsters with different Ranks in your Extra Deck, and Xyz
// Summon from your Extra Deck the monster whose number is the sum of their numbers, using them as
// its materials. While you control it, you cannot Special Summon, except Number Xyz Monsters.
#include "families/number.h"

namespace c20994205 {

// Activation and resolution share the same two rules: pool lists the numbered Xyz monsters, and
// four describes a legal set of materials. The probe in target only asks whether such a set
// exists, and activate rebuilds the pool and lets the player choose. The chosen four then fix,
// through their sum, which monster summonable offers. That monster is summoned, given the lock,
// and only then takes the four as materials.
constexpr Passcode id = 20994205;

static bool from_extra(Card c) {
  return c.IsSpecialSummoned() && c.IsSummonLocation(LOCATION_EXTRA);
}

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where(from_extra)) &&
         !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(from_extra));
}

static bool is_number_xyz(Card c) { return number::Is(c) && c.IsType(TYPE_XYZ); }

static Group pool(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return is_number_xyz(c) && number::Of(c).has_value();
  }));
}

// The fallback 0 is not reached for cards from pool, which keeps only those with a number.
static int number_of(Card c) { return number::Of(c).value_or(0); }

// Materials numbered 10, 20, 30 and 39 sum to 99, so only a card numbered 99 passes. A card
// without a number compares unequal to any sum, and the materials themselves are excluded.
static Query summonable(const Call& call, const Group& materials) {
  int sum = materials.GetSum(number_of);
  return Own(call.tp, LOCATION_EXTRA)
      .Where([e = call.e, tp = call.tp, materials, sum](Card x) {
        return Duel::GetLocationCountFromEx(tp, materials, x, {.user = tp}) > 0 &&
               x.IsCanBeSpecialSummoned(e, tp, {.type = SUMMON_TYPE_XYZ}) && number::Of(x) == sum;
      })
      .Except(materials);
}

static Pick four(const Call& call) {
  return {.min = 4,
          .check = [call](const Group& g) -> Verdict {
            return g.size() == 4 && g.GetClassCount(&Card::GetRank) == 4 &&
                   Duel::IsExistingMatchingCard(summonable(call, g));
          },
          .viable = [](const Group& g) -> Verdict {
            // Prunes partial picks: two cards of Rank 4 give one class for a size of two and are
            // refused at once.
            return g.GetClassCount(&Card::GetRank) == g.size();
          },
          .hint = HINTMSG_XMATERIAL};
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    Group cards = pool(call);
    // Five are needed because the summoned monster must be a different card from its four
    // materials.
    return cards.size() >= 5 && aux::CanSelectGroup(cards, four(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

// The label holds the summoning player, so the lock lapses while someone else controls the
// monster.
static bool locks_self(Effect e) { return e.GetHandler().IsControler(e.GetLabel<Player>()); }

static bool not_number_xyz(Effect, Card c) { return !is_number_xyz(c); }

static void activate(const Call& call) {
  Group cards = pool(call);
  if (cards.size() < 5) return;
  Group materials = aux::SelectUnselectGroup(call.tp, cards, four(call));
  if (materials.size() != 4) return;
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call, materials));
  if (!xyz || !Duel::SpecialSummonStep(xyz, call.tp, {.type = SUMMON_TYPE_XYZ})) return;
  Effect lock =
      PlayerEffect(call.Handler(), LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
          .SetDescription(aux::Stringid(id, 1))
          .AddProperty(EFFECT_FLAG_CLIENT_HINT)
          .SetLabel(call.tp)
          .SetCondition(locks_self)
          .SetTarget(not_number_xyz)
          .SetReset(RESET_EVENT | RESETS_STANDARD);
  // Registered between the summon step and its completion, so the lock is already on the monster
  // when the summon completes.
  xyz.RegisterEffect(lock, true);
  Duel::SpecialSummonComplete();
  xyz.CompleteProcedure();
  // A monster immune to this effect stays on the field without materials.
  if (!xyz.IsImmuneToEffect(call.e)) Duel::Overlay(xyz, materials);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NUMBER}};
}

}  // namespace c20994205
