// When an opponent's monster attacks a face-up Synchro Monster you control: negate the attack, then
// you can Synchro Summon 1 Synchro Monster from your Extra Deck with a higher Level, by banishing
// the attacked monster and 1 Tuner from your field or Graveyard whose Level is the difference.
#include "card_script.h"
#include "families/attack_answers.h"

namespace c27503418 {

constexpr Passcode id = 27503418;
constexpr SummonOptions kSynchroSummon = {.type = SUMMON_TYPE_SYNCHRO};

static bool condition(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  return attacked && attacked.IsFaceup() && step::BattleSideOf(attacked) == call.tp &&
         attacked.IsType(TYPE_SYNCHRO);
}

static Query tuners(Player tp, int level) {
  return Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([level](Card c) {
    return c.IsType(TYPE_TUNER) && c.IsLevel(level) && attack_answers::Banishable(c);
  });
}

static Query synchros(const Call& call, Card attacked) {
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA)
      .Where([tp, attacked](Card c) {
        int missing = c.GetLevel() - attacked.GetLevel();
        return missing > 0 && c.IsType(TYPE_SYNCHRO) &&
               Duel::GetLocationCountFromEx(tp, attacked, c) > 0 &&
               Duel::IsExistingMatchingCard(tuners(tp, missing));
      })
      .Where(step::Summonable(call, kSynchroSummon));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Location places = LOCATION_MZONE | LOCATION_GRAVE;
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(2, call.tp, places));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  Group must = aux::GetMustBeMaterialGroup(call.tp, REASON_SYNCHRO);
  // The attacked monster is used only while it is still in the battle: one that has moved on since
  // is another card, though the battle still names it.
  if (!Duel::NegateAttack() || !attacked || !attacked.IsRelateToBattle() ||
      !Duel::IsExistingMatchingCard(synchros(call, attacked)) || !attacked.IsAbleToRemove() ||
      !must.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Duel::BreakEffect();
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call, attacked));
  int missing = synchro.GetLevel() - attacked.GetLevel();
  Card tuner = step::SelectOne(call.tp, HINTMSG_REMOVE, tuners(call.tp, missing));
  if (Duel::Remove(Group::FromCards({tuner, attacked}), POS_FACEUP, REASON_EFFECT) != 2) return;
  if (Duel::SpecialSummon(synchro, call.tp, kSynchroSummon) > 0) synchro.CompleteProcedure();
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27503418
