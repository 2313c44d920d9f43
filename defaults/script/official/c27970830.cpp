// Each time a Six Samurai monster is Normal or Special Summoned, place 2 Bushido Counters on this
// card. You can remove 2 Bushido Counters from your side of the field; 1 face-up Six Samurai or
// Shien Effect Monster gains 500 ATK until the end of this turn. You can remove 4; add 1 Six
// Samurai monster from your Deck or Graveyard to your hand. You can remove 6; target 1 Shien Effect
// Monster in your Graveyard; Special Summon it.
#include "families/six_samurai.h"

namespace c27970830 {

constexpr Passcode id = 27970830;

static void ctop(const Call& call) {
  if (call.eg.IsExists(aux::FaceupFilter(six_samurai::Is))) {
    call.Handler().AddCounter(COUNTER_BUSHIDO, 2);
  }
}

static Query raised(const Call&) {
  return Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard({SET_SIX_SAMURAI, SET_SHIEN}) && c.IsType(TYPE_EFFECT);
  });
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, raised(call));
  Group target = step::Target(call.tp, HINTMSG_FACEUP, raised(call));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE,
                         {.cards = target, .count = 1, .player = PLAYER_0, .param = 500});
  return true;
}

static void atkop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 500, RESETS_STANDARD_PHASE_END);
  }
}

static Query fetched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return six_samurai::Is(c) && c.IsMonsterCard() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, fetched(call));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, step::GraveGuarded(call, fetched(call)));
}

static bool sptg(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_SHIEN) && c.IsType(TYPE_EFFECT);
  });
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetToSummon(call, revived);
}

static void spop(const Call& call) {
  if (step::HasRoom(call.tp)) step::SummonTarget(call);
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_BUSHIDO);
  Activation(c).Register();

  Watcher(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetOperation(ctop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(six_samurai::BushidoCost(2, true))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCost(six_samurai::BushidoCost(4, true))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(six_samurai::BushidoCost(6, true))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_SIX_SAMURAI, SET_SHIEN},
          .counter_place_list = {COUNTER_BUSHIDO}};
}

}  // namespace c27970830
