// When this card is targeted for an attack: you can banish it. During your next Standby Phase,
// Special Summon it from the banishment; when it is so summoned, inflict 1000 damage to your
// opponent.
#include "card_script.h"

namespace c10449150 {

constexpr Passcode id = 10449150;

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToRemove();
  return step::DeclareSelf(call, CATEGORY_REMOVE, PLAYER_0);
}

static void rmop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Remove(c, POS_FACEUP, REASON_EFFECT) == 0) return;
  // It lasts through the player's next Standby Phase that is played, a skipped one handing it on,
  // unless the return uses it up there.
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY |
                               RESET_SELF_TURN | RESET_PLAYED);
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.HasFlagEffect(id);
  c.ResetFlagEffect(id);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 1000));
  return true;
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call))
    Duel::SpecialSummon(c, call.tp, {.type = static_cast<SummonType>(1)});
}

static bool damcon(const Call& call) {
  return call.Handler().GetSummonType() == SUMMON_TYPE_SPECIAL + 1;
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  ForcedTrigger(c, LOCATION_REMOVED, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(damcon)
      .Does(action::DamageOpponent(1000))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10449150
