// Tribute 1 Insect: Special Summon 2 Insect Tokens (Insect/EARTH/Level 4/ATK 500/DEF 1200), which
// cannot be Tributed for a Tribute Summon.
#include "families/token_spells.h"

namespace c22493811 {

// Trades one Insect for two tokens, so most of the work is counting zones before and after the
// Tribute. The cost leaves a mark in the effect's label, and the target check reads it to learn
// whether a Tribute comes with the activation. The cost must therefore be checked before the
// target. Resolution counts the zones again, since they may have filled meanwhile.
constexpr Passcode id = 22493811;
constexpr MonsterData kToken = {.code = id + 1,
                                .attack = 500,
                                .defense = 1200,
                                .level = 4,
                                .race = RACE_INSECT,
                                .attribute = ATTRIBUTE_EARTH};

// With one free zone or none, the Insect must free a Main Monster Zone of yours.
static TributeOptions tributes(Player tp) {
  bool must_free_a_zone = Duel::GetLocationCount(tp, LOCATION_MZONE) <= 1;
  return {.filter = [tp, must_free_a_zone](Card c) {
    return c.IsRace(RACE_INSECT) &&
           (!must_free_a_zone || (c.GetSequence() < 5 && c.IsControler(tp)));
  }};
}

static bool cost(const Call& call) {
  call.e.SetLabel(1);
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributes(call.tp));
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes(call.tp)), REASON_COST);
  return true;
}

static bool can_make(Player tp, int zones_needed) {
  return !step::IsOneAtATime(tp) && Duel::GetLocationCount(tp, LOCATION_MZONE) >= zones_needed &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, kToken);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // A pending Tribute lowers the need to one free zone: 1 free plus 1 freed gives 2, while 0
    // free would give only 1 and is refused. Clearing the label makes a later check without the
    // cost ask for 2.
    bool paid = call.e.GetLabel() == 1;
    call.e.SetLabel(0);
    return can_make(call.tp, paid ? 1 : 2);
  }
  token_spells::DeclareTokens(call, 2);
  return true;
}

static void activate(const Call& call) {
  if (!can_make(call.tp, 2)) return;
  for (int i = 0; i < 2; ++i) {
    Card token = Duel::CreateToken(call.tp, kToken.code);
    // A token that fails its step gets no restriction, and the loop still tries the next.
    if (!Duel::SpecialSummonStep(token, call.tp)) continue;
    Effect unreleasable = SingleEffect(call.Handler(), EFFECT_UNRELEASABLE_SUM)
                              .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                              .SetValue(1)
                              .SetReset(RESET_EVENT | RESETS_STANDARD);
    token.RegisterEffect(unreleasable, /*forced=*/true);
  }
  // Closes the steps after the loop, so both tokens arrive together.
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c22493811
