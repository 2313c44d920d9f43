// Cannot be Special Summoned. This card can attack twice during each Battle Phase. If this card is
// destroyed and sent to the Graveyard: during your next Standby Phase, you can Special Summon 2
// Tokens (Warrior, DARK, Level 4, ATK 1000, DEF 1000).
#include "card_script.h"

namespace c28355718 {

constexpr Passcode id = 28355718;
constexpr Passcode kToken = id + 1;
constexpr MonsterData kTokenData = {.code = kToken,
                                    .attack = 1000,
                                    .defense = 1000,
                                    .level = 4,
                                    .race = RACE_WARRIOR,
                                    .attribute = ATTRIBUTE_DARK};

// Its player's Standby Phase, other than the one it was destroyed in (the label).
static bool tokencon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetTurnCount() != call.e.GetLabel();
}

static bool can_make(Player player) { return step::CanMakeTokens(player, kTokenData, 2); }

static bool tokentg(const Call& call) {
  if (call.IsProbe()) return can_make(call.tp);
  step::DeclareTokens(2);
  return true;
}

static void tokenop(const Call& call) {
  if (can_make(call.tp)) step::MakeTokens(call.tp, kToken, 2);
}

static void armop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsReason(REASON_DESTROY)) return;
  // Destroyed in its player's Standby Phase, it waits for the next one: that one under way wears
  // the reset too, and is not where the tokens come.
  bool in_own_standby = Duel::IsTurnPlayer(c.GetControler()) && Duel::IsPhase(PHASE_STANDBY);
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1)
      .SetLabel(in_own_standby ? Duel::GetTurnCount() : 0)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN,
                in_own_standby ? 2 : 1)
      .SetCondition(tokencon)
      .SetTarget(tokentg)
      .SetOperation(tokenop)
      .Register();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).Register();

  Watcher(c, EVENT_TO_GRAVE).SetProperty(EFFECT_FLAG_CANNOT_DISABLE).SetOperation(armop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c28355718
