// While your Spell & Trap Zones are all filled: battle damage to either player is halved, and once
// per turn you can activate a Trap the turn it was Set. During a Standby Phase: you can reveal 5
// Continuous Traps with different names from your Deck; your opponent Sets 1 of them at random in
// your Spell & Trap Zone.
#include "card_script.h"

namespace c10307853 {

constexpr Passcode id = 10307853;

static bool all_filled(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_STZONE, LOCATION_NONE) == 5;
}

static Group traps(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsContinuousTrap() && c.IsSSetable() && !c.IsPublic();
  }));
}

static bool setcon(const Call&) { return Duel::IsStandbyPhase(); }

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    Group pool = traps(call.tp);
    return pool.size() >= 5 && pool.GetClassCount(&Card::GetCode) >= 5;
  }
  return step::Declare(call, CATEGORY_SET, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void setop(const Call& call) {
  Group pool = traps(call.tp);
  if (pool.size() < 5) return;
  Group revealed = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 5, .max = 5, .check = aux::dncheck, .hint = HINTMSG_CONFIRM});
  if (revealed.empty()) return;
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleDeck(call.tp);
  Group picked = revealed.RandomSelect(call.Opponent(), 1);
  if (picked.empty()) return;
  Duel::DisableShuffleCheck();
  Duel::SSet(call.tp, picked, call.tp, false);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CHANGE_BATTLE_DAMAGE, Side::Both)
      .SetCondition(all_filled)
      .SetValue(HALF_DAMAGE)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_TRAP_ACT_IN_SET_TURN)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_NONE)
      .SetCountLimit(1)
      .SetCondition(all_filled)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetHintTiming(TIMING_STANDBY_PHASE)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10307853
