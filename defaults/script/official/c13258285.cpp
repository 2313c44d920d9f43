// You can pay 600 Life Points; Fusion Summon 1 Punk Fusion Monster from your Extra Deck, using
// monsters from your hand or field as material. During your opponent's turn: you can pay 600 Life
// Points; Synchro Summon 1 Punk Synchro Monster. You can use each effect of this card's name only
// once per turn.
#include "families/punk.h"

namespace c13258285 {

constexpr Passcode id = 13258285;

static const Fusion::Options& fusion() {
  static const Fusion::Options options = {.fusfilter = punk::Is};
  return options;
}

static bool sccon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static Query synchros(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsMonster() && punk::Is(c) && c.IsSynchroSummonable();
  });
}

static bool sctg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, synchros(call));
}

static void scop(const Call& call) {
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call));
  if (synchro) Duel::SynchroSummon(call.tp, synchro);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::PayLP(600))
      .Does(Fusion::Summon(fusion()))
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetCountLimit(1, {id, 1})
      .SetCondition(sccon)
      .SetCost(Cost::PayLP(600))
      .SetTarget(sctg)
      .SetOperation(scop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PUNK}}; }

}  // namespace c13258285
