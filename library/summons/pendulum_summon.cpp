/*
 * Runs Pendulum Summons on a list of rights that each player holds for the current turn, the
 * ordinary one and those granted by cards. The procedure on a scale is open while UsableRights()
 * finds an unused right with at least one candidate. ChooseMonsters() then settles the right, has
 * the player select monsters that fit the zones, and marks the right as used. The rights belong to
 * the player and not to a card, so two scales with the same procedure do not give two summons.
 * Access goes through RightsOf(), which renews the lists when the turn has changed.
 */
#include "pendulum_summon.h"

#include <algorithm>

#include "makers.h"
#include "materials.h"
#include "steps.h"
#include "subsets.h"

namespace {

// The right to one Pendulum Summon.
struct Right {
  Pendulum::AdditionalSummon terms;
  bool used = false;
};

struct PendulumState {
  // Matches no turn count, so the first call of RightsOf() fills the lists.
  int turn = -1;
  std::vector<Right> rights[2];
};

// This turn's, the ordinary one first.
std::vector<Right>& RightsOf(Player player) {
  auto& state = Duel::State<PendulumState>();
  // One turn number serves both players, so both lists are renewed together. Renewal and push_back
  // can invalidate references into a list, which is why callers that run filters or selections
  // work on copies.
  if (state.turn != Duel::GetTurnCount()) {
    state.turn = Duel::GetTurnCount();
    for (auto& rights : state.rights) rights = {Right{{.option = STRING_PENDULUM_SUMMON}}};
  }
  return state.rights[player == PLAYER_1];
}

bool FromExtraDeck(Card c) { return c.IsLocation(LOCATION_EXTRA); }

int PendulumLevel(Card c) {
  // A card's script may state a Level for this purpose; zero or less means that the card's own
  // Level counts.
  int stated = c.GetMetatable().pendulum_level;
  return stated > 0 ? stated : c.GetLevel();
}

Group Candidates(Effect e, Player player, const Pendulum::AdditionalSummon& terms) {
  Card left = Duel::GetFieldCard(player, LOCATION_PZONE, 0);
  Card right = Duel::GetFieldCard(player, LOCATION_PZONE, 1);
  if (!left || !right) return {};
  int low = left.GetLeftScale();
  int high = right.GetRightScale();
  // The scales may lie either way round. With 8 on the left and 1 on the right, `low` becomes 1
  // and `high` 8, and Levels 2 to 7 pass, since both bounds are exclusive.
  if (low > high) std::swap(low, high);
  return Duel::GetFieldGroup(player, terms.places).Match([&](Card c) {
    if (!c.IsMonster() || (FromExtraDeck(c) && !(c.IsFaceup() && c.IsType(TYPE_PENDULUM)))) {
      return false;
    }
    int level = PendulumLevel(c);
    return low < level && level < high && terms.filter(c) && material::LeavesZone({}, c, player) &&
           c.IsCanBeSpecialSummoned(e, player, {.type = SUMMON_TYPE_PENDULUM});
  });
}

// The places in RightsOf() of those that the player could use now.
std::vector<int> UsableRights(Effect e, Player player) {
  std::vector<int> usable;
  int index = 0;
  // Goes over a copy, because Candidates() runs filters that come from cards, and the list could
  // change under the loop.
  for (const Right& right : std::vector(RightsOf(player))) {
    // Used rights are counted in `index` too. With the ordinary right spent and one granted right
    // open, the result is {1}.
    if (!right.used && !Candidates(e, player, right.terms).empty()) usable.push_back(index);
    ++index;
  }
  return usable;
}

// Monsters from the Extra Deck may be bound to some of the Main Monster Zones, but one of them can
// take an Extra Monster Zone.
Pick FittingTheZones(Player player, const Group& candidates) {
  int main = Duel::GetLocationCount(player, LOCATION_MZONE, {.user = player});
  int linked = 0, beyond = 0;
  // One Extra Deck monster stands for all of them in the zone counts. Without any, both counts
  // stay 0.
  if (Card sample = candidates.Find(FromExtraDeck)) {
    auto count = [&](Zones zones) {
      return Duel::GetLocationCountFromEx(player, {}, sample, {.user = player, .zones = zones});
    };
    linked = count(ZONES_MMZ);
    beyond = std::min(1, count(ZONES_EMZ));
  }
  auto fits = [=](const Group& monsters) {
    int from_extra = monsters.FilterCount(FromExtraDeck);
    // The zones in `linked` are also part of `main`, so this test alone could count them twice.
    // With `main` 3, `linked` 1 and `beyond` 1, two monsters from the Extra Deck and three others
    // would pass, but `.max` stops the selection at 4.
    return from_extra <= linked + beyond && monsters.size() - from_extra <= main;
  };
  return {.max = step::IsOneAtATime(player) ? 1 : main + beyond,
          .viable = fits,
          .kind = FromExtraDeck,
          .hint = HINTMSG_SPSUMMON,
          .cancelable = Duel::IsSummonCancelable()};
}

int ChooseRight(Player player, const std::vector<int>& usable) {
  if (usable.size() == 1) return usable[0];
  std::vector<StringId> options;
  for (int index : usable) options.push_back(RightsOf(player)[index].terms.option);
  // The answer is a position among the options shown, not in the list of rights. With {0, 2}
  // usable, answer 1 means right 2.
  return usable[Duel::SelectOption(player, options)];
}

Group ChooseMonsters(const Call& call) {
  std::vector<int> usable = UsableRights(call.e, call.tp);
  if (usable.empty()) return {};
  int index = ChooseRight(call.tp, usable);
  Pendulum::AdditionalSummon terms = RightsOf(call.tp)[index].terms;
  Group candidates = Candidates(call.e, call.tp, terms);
  Group chosen =
      aux::SelectUnselectGroup(call.tp, candidates, FittingTheZones(call.tp, candidates));
  if (chosen.empty()) return {};
  // Comes after the test for an empty selection, so a player who cancels keeps the right. The
  // right is looked up anew, since no reference was held across the selection.
  RightsOf(call.tp)[index].used = true;
  Duel::HintSelection(Duel::GetFieldGroup(call.tp, LOCATION_PZONE));
  return chosen;
}

}  // namespace

void Pendulum::AddProcedure(Card c, bool with_activation) {
  FieldEffect(c, LOCATION_PZONE, EFFECT_SPSUMMON_PROC_GROUP)
      .SetDescription(STRING_PENDULUM_SUMMON)
      .SetProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(
          [](Effect e, Card scale) { return !UsableRights(e, scale.GetControler()).empty(); })
      .SetOperation(ChooseMonsters)
      .SetValue(SUMMON_TYPE_PENDULUM)
      .Register();
  if (with_activation) Activation(c).SetDescription(kActivation).SetRange(LOCATION_HAND).Register();
}

Effect Pendulum::AddRecordedActivation(Card c, Passcode flag, ResetFlags reset) {
  return Activation(c)
      .SetDescription(kActivation)
      .SetRange(LOCATION_HAND)
      .SetCost([flag, reset](const Call& call) {
        // A probe only asks whether the cost can be paid, so it must not leave the flag.
        if (call.IsProbe()) return true;
        call.Handler().RegisterFlagEffect(flag, reset, {.property = EFFECT_FLAG_OATH});
        return true;
      })
      .Register();
}

void Pendulum::GrantAdditionalPendulumSummon(Card c, Player player,
                                             const AdditionalSummon& summon) {
  std::vector<Right>& rights = RightsOf(player);
  auto is_same = [&](const Right& right) { return right.terms.id == summon.id; };
  // Skips the ordinary right, whose `id` is the default 0 and could match a grant that sets none.
  // RightsOf() puts that right in the list, so begin() + 1 is valid. Used rights still match, so
  // spending one does not let the same `id` be gained again this turn.
  if (std::any_of(rights.begin() + 1, rights.end(), is_same)) return;
  rights.push_back({summon});
  // This effect only shows the hint to the player. The right itself is the entry in the list and
  // lapses when the turn count changes.
  Effect::CreateEffect(c)
      .SetDescription(summon.hint)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_CLIENT_HINT)
      .SetTargetRange(Side::You)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(player);
}
