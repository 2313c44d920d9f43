// When an opponent's monster declares a direct attack: negate the attack, then you can Synchro
// Summon 1 Level 8 or lower Synchro Monster from your Extra Deck by banishing from your field or
// Graveyard 1 Tuner and non-Tuner monsters whose Levels add up exactly to its Level.
#include "card_script.h"
#include "families/attack_answers.h"

namespace c24590232 {

constexpr Passcode id = 24590232;
constexpr SummonOptions kSynchroSummon = {.type = SUMMON_TYPE_SYNCHRO};
constexpr Location kMaterialPlaces = LOCATION_MZONE | LOCATION_GRAVE;

static bool nontuner(Card c) {
  return c.HasLevel() && !c.IsType(TYPE_TUNER) && attack_answers::Banishable(c);
}

// The Tuner and the non-Tuners fit the Synchro monster, and leave room for it.
static Pick materials(Player tp, Card tuner, Card synchro) {
  int level = synchro.GetLevel();
  auto fits = [tp, tuner, synchro, level](const Group& chosen) {
    Group all = chosen.AddCard(tuner);
    return Duel::GetLocationCountFromEx(tp, all, synchro) > 0 &&
           all.CheckWithSumEqual(&Card::GetLevel, level, all.size(), all.size());
  };
  auto viable = [tuner, level](const Group& chosen) {
    return chosen.GetSum(&Card::GetLevel) + tuner.GetLevel() <= level;
  };
  // Cards in the Graveyard of one Level are alike; those that leave the field free a zone each.
  auto kind = [](Card c) -> int {
    return c.IsLocation(LOCATION_GRAVE) ? c.GetLevel() : 1000 + c.GetFieldID();
  };
  return {.min = 1,
          .max = 99,
          .check = fits,
          .viable = viable,
          .kind = kind,
          .hint = HINTMSG_REMOVE,
          .finish = fits};
}

static Group nontuners(Player tp, Card tuner) {
  return Duel::GetMatchingGroup(Own(tp, kMaterialPlaces).Where(nontuner).Except(tuner));
}

static Query tuners(Player tp, Card synchro) {
  return Own(tp, kMaterialPlaces).Where([tp, synchro](Card c) {
    return c.IsType(TYPE_TUNER) && attack_answers::Banishable(c) &&
           aux::CanSelectGroup(nontuners(tp, c), materials(tp, c, synchro));
  });
}

static Query synchros(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA)
      .Where([tp](Card c) {
        return c.IsType(TYPE_SYNCHRO) && c.IsLevelBelow(8) &&
               (Duel::GetLocationCountFromEx(tp, {}, c) > 0 ||
                Duel::IsPlayerAffectedByEffect(tp, CARD_SPIRIT_ELIMINATION));
      })
      .Where(step::Summonable(call, kSynchroSummon))
      .Where([tp](Card c) { return Duel::IsExistingMatchingCard(tuners(tp, c)); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(2, call.tp, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Group must = aux::GetMustBeMaterialGroup(call.tp, REASON_SYNCHRO);
  if (!Duel::NegateAttack() || !must.empty() || !Duel::IsExistingMatchingCard(synchros(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Duel::BreakEffect();
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call));
  Card tuner = step::SelectOne(call.tp, HINTMSG_REMOVE, tuners(call.tp, synchro));
  Group chosen = aux::SelectUnselectGroup(call.tp, nontuners(call.tp, tuner),
                                          materials(call.tp, tuner, synchro));
  Duel::Remove(chosen.AddCard(tuner), POS_FACEUP, REASON_EFFECT);
  if (Duel::SpecialSummon(synchro, call.tp, kSynchroSummon) > 0) synchro.CompleteProcedure();
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetCondition(attack_answers::TheyAttackDirectly)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24590232
