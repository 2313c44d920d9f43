// Target 1 face-up monster in your Graveyard or banishment; send 1 monster from your Extra Deck, or
// 1 Dogmatika monster from your Deck, with ATK greater than or equal to that target's to the
// Graveyard, and if you do, Special Summon the target. You cannot Special Summon from the Extra
// Deck until the end of your next turn after this card resolves. You can only activate 1 card of
// this name per turn.
#include "families/branded.h"

namespace c16693934 {

constexpr Passcode id = 16693934;

static Query fodder(Player tp, int attack) {
  return Own(tp, LOCATION_DECK | LOCATION_EXTRA).Where([attack](Card c) {
    return c.IsMonster() && c.IsAbleToGrave() && c.IsAttackAbove(attack) &&
           (c.IsLocation(LOCATION_EXTRA) || c.IsSetCard(SET_DOGMATIKA));
  });
}

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
      .Where([tp = call.tp](Card c) {
        return c.IsFaceup() && c.IsMonster() &&
               Duel::IsExistingMatchingCard(fodder(tp, c.GetAttack()));
      })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  if (!step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revivable(call))) {
    return false;
  }
  if (!call.IsProbe()) {
    Duel::SetOperationInfo(CATEGORY_TOGRAVE,
                           CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA));
  }
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) {
    Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, fodder(call.tp, tc.GetAttack()));
    if (sent && Duel::SendtoGrave(sent, REASON_EFFECT) > 0 && sent.IsLocation(LOCATION_GRAVE)) {
      Duel::SpecialSummon(tc, call.tp);
    }
  }
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  int turns = Duel::IsTurnPlayer(call.tp) ? 2 : 1;
  step::LockSpecialSummons(
      call, [](Card c) { return c.IsLocation(LOCATION_EXTRA); }, aux::Stringid(id, 1))
      .SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN, turns);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DOGMATIKA}};
}

}  // namespace c16693934
