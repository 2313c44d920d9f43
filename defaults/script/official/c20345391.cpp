// Once per turn by name: Special Summon 1 Fur Hire monster from your hand, except one of this name.
// Once per turn, if another face-up Fur Hire monster you control is Special Summoned: you can
// target 1 Fur Hire monster in your Graveyard; add it to your hand.
#include "card_script.h"

namespace c20345391 {

constexpr Passcode id = 20345391;

static Query others(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([call](Card c) {
    return c.IsSetCard(SET_FUR_HIRE) && !c.IsCode(id) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, others(call)); }

static void spop(const Call& call) { step::SummonOne(call, others(call)); }

static bool thcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_FUR_HIRE) && c.IsControler(tp);
  });
}

static bool thtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_FUR_HIRE) && c.IsMonster() && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, monsters);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FUR_HIRE}};
}

}  // namespace c20345391
