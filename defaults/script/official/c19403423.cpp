// For the rest of this Duel, you cannot activate monster effects in the hand, you draw 2 cards in
// your Draw Phase instead of 1, and you can Normal Summon or Set twice per turn. You can activate
// this effect only once per Duel. You can banish this card from your Graveyard and discard 1 card
// of this name; this turn, your opponent cannot activate monster effects in response to the
// chain that follows each of your Normal Summons. You can use this effect only once per turn.
#include "card_script.h"

namespace c19403423 {

constexpr Passcode id = 19403423;

static bool from_hand(Effect, Effect re, Player) {
  return re.IsMonsterEffect() && re.GetHandler().IsLocation(LOCATION_HAND);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
  return true;
}

static void activate(const Call& call) {
  Duel::RegisterFlagEffect(call.tp, id, RESET_NONE);
  Card c = call.Handler();
  PlayerEffect(c, EFFECT_CANNOT_ACTIVATE, Side::You)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(from_hand)
      .RegisterFor(call.tp);
  PlayerEffect(c, EFFECT_DRAW_COUNT, Side::You).SetValue(2).RegisterFor(call.tp);
  PlayerEffect(c, EFFECT_SET_SUMMON_COUNT_LIMIT, Side::You).SetValue(2).RegisterFor(call.tp);
}

static bool same_name(Card c) { return c.IsCode(id) && c.IsDiscardable(); }

static bool lockcost(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToRemoveAsCost() &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(same_name));
  }
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_COST);
  Duel::DiscardHand(call.tp, same_name, 1, 1, REASON_COST | REASON_DISCARD);
  return true;
}

static bool locktg(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id + 1);
  return true;
}

static bool own_summon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return c.IsSummonPlayer(tp); });
}

static bool no_monster_answer(Effect response, Player responding, Player limiting) {
  return responding == limiting || !response.IsMonsterEffect();
}

static void lock_answers(const Call&) { Duel::SetChainLimitTillChainEnd(no_monster_answer); }

static void lockop(const Call& call) {
  Duel::RegisterFlagEffect(call.tp, id + 1, RESET_PHASE | PHASE_END);
  DuelWatcher(call.Handler(), EVENT_SUMMON_SUCCESS)
      .SetCondition(own_summon)
      .SetOperation(lock_answers)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(lockcost)
      .SetTarget(locktg)
      .SetOperation(lockop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c19403423
