// 1 Tuner + 1 or more non-Tuner monsters. If this card is Synchro Summoned using a monster with its
// own name as material: you can activate this effect; during the next Standby Phase, Special Summon
// 1 monster from your Graveyard. You can only use this effect of this card's name once per turn.
// You can target 1 FIRE monster in your Graveyard whose Level is lower than this card's and at most
// 7; Special Summon it, and if you do, this card's Level is reduced by that monster's original
// Level. For the rest of this turn you cannot Special Summon, except FIRE monsters. You can only
// use this effect of this card's name once per turn.
#include "families/salamangreat.h"

namespace c10140443 {

constexpr Passcode id = 10140443;

static bool delaycon(const Call& call) {
  return call.Handler().IsReincarnationSummoned() && call.Handler().IsSynchroSummoned();
}

static bool delaytg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where(aux::NecroValleyFilter(
          [e = call.e, tp = call.tp](Card c) { return c.IsCanBeSpecialSummoned(e, tp); }));
}

static bool revivecon(const Call& call) {
  int label = call.e.GetLabel();
  return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 &&
         (label == 0 || label != Duel::GetTurnCount()) &&
         Duel::IsExistingMatchingCard(revived(call));
}

static void reviveop(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(revived(call));
  if (monsters.empty()) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters);
  Duel::SpecialSummon(monster, call.tp);
}

// The revival and its hint wait through the Standby Phases that are skipped, and end with the
// first that is played, or the second when registered in one.
static void delayop(const Call& call) {
  constexpr ResetFlags kWait = RESET_PHASE | PHASE_STANDBY | RESET_PLAYED;
  bool standby = Duel::IsPhase(PHASE_STANDBY);
  int count = standby ? 2 : 1;
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetLabel(standby ? Duel::GetTurnCount() : 0)
      .SetCondition(revivecon)
      .SetOperation(reviveop)
      .SetReset(kWait, count)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2),
                          {.reset = kWait, .reset_count = count});
}

static Query lowered(const Call& call) {
  int level = call.Handler().GetLevel();
  return Own(call.tp, LOCATION_GRAVE).Where([level](Card c) {
    return c.IsAttribute(ATTRIBUTE_FIRE) && c.GetLevel() < level && c.IsLevelBelow(7);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !(call.Handler().HasLevel() && step::HasRoom(call.tp))) {
    return false;
  }
  return step::TargetToSummon(call, lowered(call));
}

static void spop(const Call& call) {
  salamangreat::LockToFire(call, aux::Stringid(id, 3));
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  // The lower Level is the price of the revival: it comes with it, face-up or not, and a turn
  // face-down, which leaves the revived monster on the field, does not end it.
  Card c = step::RelatedSelf(call);
  if (!c || !c.HasLevel()) return;
  step::Give(c, c, EFFECT_UPDATE_LEVEL, -tc.GetOriginalLevel(),
             RESET_EVENT | (RESETS_STANDARD_DISABLE & ~RESET_TURN_SET));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  aux::EnableCheckReincarnation(c);
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner()});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(delaycon)
      .SetTarget(delaytg)
      .SetOperation(delayop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c10140443
