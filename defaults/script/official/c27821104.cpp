// Target 1 face-up Six Samurai monster you control; Special Summon from your Deck 1 Six Samurai
// monster with the same ATK and a different name. Destroy the targeted monster during the End
// Phase of this turn.
#include "families/six_samurai.h"

namespace c27821104 {

// Pairs a face-up Six Samurai on the field with a Deck monster of equal ATK and another code,
// summons the latter and marks the former for destruction. The partners query drives both ends:
// targets admits only monsters that have a partner, and activate runs it again on resolution.
constexpr Passcode id = 27821104;

static Query partners(const Call& call, int attack, Passcode code) {
  return Own(call.tp, LOCATION_DECK)
      .Where([attack, code](Card c) {
        return six_samurai::Is(c) && !c.IsCode(code) && c.GetAttack() == attack;
      })
      .Where(step::Summonable(call));
}

static Query targets(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && six_samurai::Is(c) &&
           Duel::IsExistingMatchingCard(partners(call, c.GetAttack(), c.GetCode()));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // Free room matters only when no chkc is given; judging one given card rests on targets alone.
    return (call.chkc || step::HasRoom(call.tp)) && step::CanTarget(call, targets(call));
  }
  step::Target(call.tp, HINTMSG_FACEUP, targets(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

// The handler is the targeted monster, because activate registers this effect on it.
static void desop(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!step::HasRoom(call.tp) || !tc) return;
  // Uses the target's values at this moment: if its ATK fell from 1800 to 1300 since targeting,
  // only a 1300 ATK partner fits.
  Card partner =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, partners(call, tc.GetAttack(), tc.GetCode()));
  if (partner) Duel::SpecialSummon(partner, call.tp);
  // Reached even when no partner was summoned, so the target is still destroyed.
  Effect destruction = Watcher(call.Handler(), LOCATION_MZONE, EVENT_PHASE + PHASE_END)
                           .SetCountLimit(1)
                           .SetOperation(desop)
                           .SetReset(RESETS_STANDARD_PHASE_END);
  tc.RegisterEffect(destruction);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c27821104
