// 1 Level 4 or lower Prank-Kids monster. You can only Link Summon a card of this name once per
// turn. During your opponent's turn, when you would pay the cost of the effect of a Prank-Kids
// monster you control, you can banish this card from your field or Graveyard instead. You can only
// use this effect of this card's name once per turn.
#include "families/prank_kids.h"

namespace c25725326 {

constexpr Passcode id = 25725326;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsSetCard(SET_PRANK_KIDS, as) && c.IsLevelBelow(4);
}

static bool lockcon(Effect e) { return e.GetHandler().IsLinkSummoned(); }

static bool relink(Effect, Card c, Player, SummonType type) {
  return c.IsCode(id) && (type & SUMMON_TYPE_LINK) == SUMMON_TYPE_LINK;
}

static void lockop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(relink)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.Handler().GetControler());
}

static bool replacecon(Effect e) { return e.GetHandler().IsAbleToRemoveAsCost(); }

static bool replaceval(Effect e, const Call& cost) {
  Card user = cost.e.GetHandler();
  return Duel::IsTurnPlayer(cost.tp.Opponent()) && prank_kids::Is(user) &&
         user.IsLocation(LOCATION_MZONE) && user.IsControler(cost.tp) &&
         Cost::AllowsSpending(e, cost, {});
}

static void replaceop(Effect e, const Call&) {
  Duel::Remove(e.GetHandler(), POS_FACEUP, REASON_COST | REASON_REPLACE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = matfilter, .min = 1, .max = 1});

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(lockcon)
      .SetOperation(lockop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE | LOCATION_GRAVE, EFFECT_COST_REPLACE, Side::You)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(replacecon)
      .SetValue(replaceval)
      .SetOperation(replaceop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_PRANK_KIDS}};
}

}  // namespace c25725326
