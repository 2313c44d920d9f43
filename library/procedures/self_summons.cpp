/*
 * Varies the plain SummonSelf action by replacing its target or its operation, and makes costs
 * that bind a player's Special Summons for the turn. Both oaths go through GateSummons, which
 * takes one filter for summons already made and one for those to come.
 */
#include "self_summons.h"

#include "actions.h"
#include "steps.h"

namespace {

// `harmless` judges a monster that was summoned, `forbidden` one that is to be.
Callback GateSummons(Passcode id, Filter harmless, Filter forbidden, StringId description) {
  // Runs when the cost is made, not when it is paid. Only summons that `harmless` refuses raise
  // the count, so the probe below wants zero.
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, [harmless](Card c) { return harmless(c); });
  return [=](const Call& call) {
    if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
    step::LockSpecialSummons(call, forbidden, description, EFFECT_FLAG_OATH);
    return true;
  };
}

}  // namespace

bool aux::SummonedByOwnEffect(Effect e) {
  return e.GetHandler().GetSummonType() == kOwnEffectSummon;
}

bool step::CanSummonSelfAndOne(const Call& call, const Query& others) {
  // The card itself is taken out of `others`, or it could count as its own partner.
  return CanSummonAtOnce(call.tp, 2) && CanSummonSelf(call) &&
         Duel::IsExistingMatchingCard(others.Except(call.Handler()).Where(Summonable(call)));
}

Action action::SummonSelfIntoFreedZone(const SummonOptions& options) {
  Action summon = SummonSelf(options);
  summon.target = [options](const Call& call) {
    if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp, options);
    return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  };
  return summon;
}

Action action::SummonSelfBanishedOnLeaving(const SummonOptions& options) {
  Action summon = SummonSelf(options);
  summon.operation = [options](const Call& call) {
    // The banishing is attached only if the summon succeeded.
    if (step::SummonSelfWith(call, options)) step::BanishOnLeaving(call.Handler(), call.Handler());
  };
  return summon;
}

Callback Cost::SummonOnly(Passcode id, Filter allowed, StringId description) {
  auto forbidden = [allowed](Card c) { return !allowed(c); };
  return GateSummons(id, allowed, forbidden, description);
}

Callback Cost::SummonFromExtraOnly(Passcode id, Filter allowed, StringId description) {
  // The same rule at two moments: a summoned monster has left the Extra Deck, so it is asked where
  // it was summoned from, while one still to be summoned is asked where it is. A monster from the
  // hand is harmless even if `allowed` refuses it.
  auto harmless = [allowed](Card c) { return !c.IsSummonLocation(LOCATION_EXTRA) || allowed(c); };
  auto forbidden = [allowed](Card c) { return c.IsLocation(LOCATION_EXTRA) && !allowed(c); };
  return GateSummons(id, harmless, forbidden, description);
}
