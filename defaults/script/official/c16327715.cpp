// Junk Synchron + 1 or more non-Tuner monsters. If this card is Synchro Summoned: you can Special
// Summon as many Level 2 or lower monsters from your Graveyard as possible, but they cannot
// activate their effects this turn; after that, you can Special Summon only once more this turn.
// If this card destroys an opponent's monster by battle: you can banish this card; Special Summon
// 1 Junk Synchro monster from your Extra Deck. This counts as a Synchro Summon. You can use each
// effect of this card's name only once per turn.
#include "families/synchron.h"

namespace c16327715 {

constexpr Passcode id = 16327715;

static bool spcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsMonster() && c.IsLevelBelow(2) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, revived(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

// Counts of Special Summons made since the lock was laid.
static int summons_since(Effect e, Player p) {
  return Duel::GetActivityCount(p, ACTIVITY_SPSUMMON) - e.GetLabel();
}

static void lock_all_but_one(const Call& call) {
  Effect lock = PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
                    .SetDescription(aux::Stringid(id, 2))
                    .AddProperty(EFFECT_FLAG_CLIENT_HINT)
                    .SetLabel(Duel::GetActivityCount(call.tp, ACTIVITY_SPSUMMON))
                    .SetTarget([](Effect e, Card, Player p) { return summons_since(e, p) >= 1; })
                    .SetReset(RESET_PHASE | PHASE_END)
                    .RegisterFor(call.tp);
  lock.Clone()
      .SetCode(EFFECT_LEFT_SPSUMMON_COUNT)
      .SetTarget({})
      .SetValue([](Effect e, Effect, Player p) {
        int made = summons_since(e, p);
        return made >= 1 ? 0 : 1 - made;
      })
      .RegisterFor(call.tp);
}

static void spop(const Call& call) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (ft > 0) {
    Group g = Duel::GetMatchingGroup(revived(call));
    ft = std::min<int>(ft, g.size());
    if (step::IsOneAtATime(call.tp)) ft = 1;
    Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, g, ft, ft);
    if (Duel::SpecialSummon(chosen, call.tp) > 0) {
      for (Card m : Duel::GetOperatedGroup()) synchron::LockEffectsThisTurn(call.Handler(), m);
    }
  }
  lock_all_but_one(call);
}

static Query junk_synchros(const Call& call, Card leaving) {
  Player tp = call.tp;
  Filter summonable = step::Summonable(call, {.type = SUMMON_TYPE_SYNCHRO});
  return Own(tp, LOCATION_EXTRA).Where([tp, leaving, summonable](Card s) {
    return aux::GetMustBeMaterialGroup(tp, REASON_SYNCHRO, s).empty() && s.IsSetCard(SET_JUNK) &&
           s.IsSynchroMonster() &&
           Duel::GetLocationCountFromEx(tp, leaving ? Group(leaving) : Group(), s) > 0 &&
           summonable(s);
  });
}

static bool extg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(junk_synchros(call, call.Handler()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void exop(const Call& call) {
  Card s = step::SelectOne(call.tp, HINTMSG_SPSUMMON, junk_synchros(call, {}));
  if (!s) return;
  s.SetMaterial(Group());
  if (Duel::SpecialSummon(s, call.tp, {.type = SUMMON_TYPE_SYNCHRO}) > 0) s.CompleteProcedure();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  synchron::AddNamedTunerProcedure(c, CARD_JUNK_SYNCHRON, 1);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::bdocon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(extg)
      .SetOperation(exop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_JUNK_SYNCHRON},
          .listed_series = {SET_JUNK},
          .material = {CARD_JUNK_SYNCHRON},
          .material_setcode = {SET_SYNCHRON}};
}

}  // namespace c16327715
