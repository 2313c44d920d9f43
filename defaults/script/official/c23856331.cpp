// Cannot be Special Summoned except by the effect of a Sacred Beast card. You can reveal this card
// in your hand; add 1 Sacred Beast Trap from your Deck to your hand, then discard 1 card. Gains
// 1000 ATK and DEF for each Trap in the Graveyards. Once per turn (quick effect): you can target 1
// Spell/Trap on the field; destroy it. No card or effect can be activated in response.
#include "families/sacred_beast.h"

namespace c23856331 {

constexpr Passcode id = 23856331;

static bool by_sacred_beast(Effect, Effect summoning) {
  return summoning && sacred_beast::Is(summoning.GetHandler());
}

static Query traps(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card t) {
    return sacred_beast::Is(t) && t.IsTrap() && t.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(traps(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = 1, .player = call.tp});
  return true;
}

static void thop(const Call& call) {
  Card trap = step::SelectOne(call.tp, HINTMSG_ATOHAND, traps(call));
  if (!trap || Duel::SendtoHand(trap, REASON_EFFECT) == 0 || !trap.IsLocation(LOCATION_HAND))
    return;
  Duel::ConfirmCards(call.Opponent(), trap);
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static int traps_in_graveyards(Effect) { return sacred_beast::TrapCount(LOCATION_GRAVE, false); }

static bool destg(const Call& call) {
  if (!step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                              Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap))) {
    return false;
  }
  if (!call.IsProbe()) Duel::SetChainLimit(aux::FALSE);
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(by_sacred_beast)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_HANDES)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfReveal)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  for (Code code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
    SingleEffect(c, code).WhileIn(LOCATION_MZONE).SetValue(traps_in_graveyards).Register();
  }

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE,
                     TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E | TIMING_SSET)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SACRED_BEAST}};
}

}  // namespace c23856331
