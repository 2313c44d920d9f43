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

static const SummonOptions kUnbound = {.ignore_conditions = true, .ignore_revive_limit = true};

static Query next_stage(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kNextStage);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
    if (call.Handler().GetSequence() < 5) ++ft;
    return ft > 0 &&
           Duel::IsExistingMatchingCard(next_stage(call).Where(step::Summonable(call, kUnbound)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (Card summoned = step::SummonOne(call, next_stage(call), kUnbound)) {
    summoned.CompleteProcedure();
  }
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
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(sptg)
      .SetOperation(spop)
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
