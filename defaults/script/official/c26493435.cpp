// Each time a Utopia monster is Special Summoned to your field, place 1 counter on this card.
// Monsters you control gain 200 ATK and DEF for each counter on this card. Once per turn: you can
// remove 2 counters from this card; Special Summon 1 Zubaba, Gagaga, Gogogo or Dododo monster from
// your Deck.
#include "families/gagaga.h"

namespace c26493435 {

constexpr Passcode id = 26493435;
constexpr CounterKind COUNTER_HI_FIVE{0x30};

static bool ctcon(const Call& call) {
  Player tp = call.Handler().GetControler();
  return call.eg.IsExists([tp](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_UTOPIA) && c.IsMonster() && c.IsControler(tp);
  });
}

static void ctop(const Call& call) { call.Handler().AddCounter(COUNTER_HI_FIVE, 1); }

static int bonus(Effect e) { return 200 * e.GetHandler().GetCounter(COUNTER_HI_FIVE); }

static Query kin(const Call& call) { return Own(call.tp, LOCATION_DECK).Where(gagaga::IsKin); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, kin(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (step::RelatedSelf(call)) step::SummonOne(call, kin(call));
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_HI_FIVE);
  Activation(c).Register();

  Watcher(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(ctcon)
      .SetOperation(ctop)
      .Register();

  aux::AddStatChange(c, LOCATION_FZONE, Side::You, {}, bonus, bonus);

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCost(Cost::RemoveCounterFromSelf(COUNTER_HI_FIVE, 2))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_UTOPIA, SET_ZUBABA, SET_GAGAGA, SET_GOGOGO, SET_DODODO},
          .counter_place_list = {COUNTER_HI_FIVE}};
}

}  // namespace c26493435
