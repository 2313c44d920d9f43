// Banish 1 card from your hand and target 1 of your banished DARK monsters; Special Summon it in
// face-up or face-down Defense Position. In the End Phase: the opponent takes 100 damage for each
// face-down card on the field. Each once per turn by name.
#include "card_script.h"

namespace c109401 {

constexpr Passcode id = 109401;
constexpr SummonOptions kInDefense = {.position = POS_DEFENSE};

static bool spfilter(Card c) { return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_DARK); }

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummon(tc, call.tp, kInDefense) > 0 && tc.IsFacedown()) {
    Duel::ConfirmCards(call.Opponent(), tc);
  }
}

static int damage() {
  return 100 * Duel::GetMatchingGroupCount(Both(LOCATION_ONFIELD).Where(&Card::IsFacedown));
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetPlayer(call.Opponent());
  return step::Declare(call, CATEGORY_DAMAGE, Amount(call.Opponent(), damage()));
}

static void damop(const Call&) {
  Duel::Damage(Duel::GetChainInfo().target_player, damage(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Banish(Yours(LOCATION_HAND)))
      .Does(action::SummonTarget(Yours(LOCATION_REMOVED, spfilter), kInDefense))
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c109401
