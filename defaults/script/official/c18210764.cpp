// Pendulum effect, once, in the turn in which this card was activated: target 1 of your Pendulum
// monsters of another name that is banished or in the Graveyard; add it to your Extra Deck face-up.
// Monster effect, if Normal or Special Summoned: you can Special Summon 1 face-up Level 1 Pendulum
// monster of another name from your Extra Deck; banish it when it leaves the field.
#include "families/pendulums.h"

namespace c18210764 {

constexpr Passcode id = 18210764;

static bool is_other(Card c) { return pendulums::IsFaceup(c) && !c.IsCode(id); }

static bool tecon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool tetg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return is_other(c) && !c.IsForbidden();
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, aux::Stringid(id, 1), monsters).GetFirst();
  if (tc && tc.IsLocation(LOCATION_GRAVE))
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(tc));
  return true;
}

static void teop(const Call& call) {
  if (step::RelatedSelf(call))
    Duel::SendtoExtraP(step::RelatedTarget(call), REASON_EFFECT, call.tp);
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA)
      .Where([](Card c) { return is_other(c) && c.IsLevel(1); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && Duel::GetLocationCountFromEx(call.tp) <= 0) return false;
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, summonable(call), PLAYER_0);
}

static void spop(const Call& call) {
  if (Duel::GetLocationCountFromEx(call.tp) <= 0) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
  if (monster && Duel::SpecialSummon(monster, call.tp) > 0)
    step::BanishOnLeaving(call.Handler(), monster);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c, /*with_activation=*/false);
  Pendulum::AddRecordedActivation(c, id, RESET_PHASE | PHASE_END);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(tecon)
      .SetTarget(tetg)
      .SetOperation(teop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c18210764
