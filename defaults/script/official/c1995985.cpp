// Negate the effects of your opponent's Spell Cards that target this card. During your Standby
// Phase: you can send this face-up card to the Graveyard; Special Summon 1 of its next stage from
// your hand or Deck. You cannot use this effect the turn this card was Normal Summoned, Special
// Summoned or flipped face-up.
#include "card_script.h"

namespace c1995985 {

constexpr Passcode id = 1995985, kNextStage = 74388798;

static void negop(const Call& call) {
  Card c = call.Handler();
  Card source = call.re.GetHandler();
  if (!source.IsSpell() || call.rp != call.Opponent() ||
      !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) {
    return;
  }
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  if (targets.IsContains(c)) Duel::NegateEffect(call.ev);
}

static bool spcon(const Call& call) {
  return Duel::GetTurnPlayer() == call.tp && !call.Handler().HasFlagEffect(id);
}

static void flagop(const Call& call) {
  call.Handler().RegisterFlagEffect(
      id, RESET_EVENT | (RESETS_STANDARD & ~(RESET_TEMP_REMOVE | RESET_TURN_SET)) | RESET_PHASE |
              PHASE_END);
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING).SetOperation(negop).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .SetCost(Cost::SelfToGrave)
      .Does(action::SummonNextStage(kNextStage))
      .Register();

  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetOperation(flagop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_FLIP});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNextStage},
          .LVnum = 3,
          .LVset = SET_SILENT_SWORDSMAN};
}

}  // namespace c1995985
