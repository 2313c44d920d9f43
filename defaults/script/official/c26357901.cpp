// If your LP are lower than the opponent's, choose one: destroy 1 monster they control whose ATK is
// at most the difference, or Special Summon 1 such monster from your Graveyard.
#include "card_script.h"

namespace c26357901 {

// Ties both choices to one number, the opponent's LP lead, which is read afresh whenever a card
// query is built. Targeting works out which choices are open, stores the chosen one as the
// effect's label and narrows the category to match. Resolution reads that label and only then
// picks the card, so activation targets nothing.
constexpr Passcode id = 26357901;

// Values start at 1 to match the option number SelectEffect returns, so their order must follow
// the options listed in target.
enum Mode { kDestroy = 1, kSummon };

// With 3000 LP against 5000 this gives 2000, so a monster with exactly 2000 ATK still qualifies;
// it is negative when the player leads.
static int gap(Player tp) { return Duel::GetLP(tp.Opponent()) - Duel::GetLP(tp); }

static bool condition(const Call& call) { return gap(call.tp) > 0; }

static Query victims(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where([most = gap(tp)](Card c) {
    return c.IsFaceup() && c.IsAttackBelow(most);
  });
}

static Query fallen(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([most = gap(tp)](Card c) {
    return c.IsMonster() && c.IsAttackBelow(most);
  });
}

static bool target(const Call& call) {
  Group to_destroy = Duel::GetMatchingGroup(victims(call.tp));
  Group to_summon = Duel::GetMatchingGroup(fallen(call.tp).Where(step::Summonable(call)));
  bool can_destroy = !to_destroy.empty();
  // Only the summon needs a free monster zone, so destruction stays available on a full field.
  bool can_summon = !to_summon.empty() && step::HasRoom(call.tp);
  if (call.IsProbe()) return gap(call.tp) > 0 && (can_destroy || can_summon);

  int mode = Duel::SelectEffect(
      call.tp, {{can_destroy, aux::Stringid(id, 0)}, {can_summon, aux::Stringid(id, 1)}});
  call.e.SetLabel(mode);
  if (mode == kDestroy) {
    call.e.SetCategory(CATEGORY_DESTROY);
    Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = to_destroy, .count = 1});
  } else if (mode == kSummon) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(
        CATEGORY_SPECIAL_SUMMON,
        {.cards = to_summon, .count = 1, .player = call.tp, .param = LOCATION_GRAVE});
  }
  return true;
}

static void activate(const Call& call) {
  // LP can change between activation and resolution; once the lead is gone, neither choice does
  // anything.
  if (gap(call.tp) <= 0) return;
  if (call.e.GetLabel() == kDestroy) {
    Card victim = step::SelectOne(call.tp, HINTMSG_DESTROY, victims(call.tp));
    if (!victim) return;
    Duel::HintSelection(victim);
    Duel::Destroy(victim, REASON_EFFECT);
  } else if (call.e.GetLabel() == kSummon) {
    step::SummonOne(call, fallen(call.tp).Where(aux::NecroValleyFilter()));
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26357901
