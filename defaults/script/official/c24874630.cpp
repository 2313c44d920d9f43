// Special Summon 1 Token (Fiend/DARK/Level 1/ATK 0/DEF 0). It cannot attack, and battle damage
// that its controller would take from its battles is dealt to the opponent instead. During each of
// its controller's Standby Phases, they pay 1000 Life Points or destroy it.
#include "families/token_spells.h"

namespace c24874630 {

// Summons one token and hangs its drawbacks on the token itself. The target step checks that the
// summon is possible and declares it; resolution checks again, creates the token and registers its
// effects. One of those calls back into the upkeep functions during later Standby Phases, with the
// token as handler.
constexpr Passcode id = 24874630;
// The token's code is the card's own plus one, 24874631, and the module lists it as a related
// name.
constexpr MonsterData kToken = {
    .code = id + 1, .level = 1, .race = RACE_FIEND, .attribute = ATTRIBUTE_DARK};

static bool can_make(Player tp) {
  return step::HasRoom(tp) && Duel::IsPlayerCanSpecialSummonMonster(tp, kToken);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return can_make(call.tp);
  token_spells::DeclareTokens(call, 1);
  return true;
}

// Standby Phases come in both players' turns, so this passes only in the turn of whoever controls
// the token at that moment.
static bool upkeepcon(const Call& call) {
  return Duel::IsTurnPlayer(call.Handler().GetControler());
}

static void upkeep(const Call& call) {
  Card token = call.Handler();
  Player controller = token.GetControler();
  // The affordability check comes first, so a player who cannot pay 1000 is never asked, and both
  // that case and a refusal lead to destruction.
  if (Duel::CheckLPCost(controller, 1000) && Duel::SelectYesNo(controller, aux::Stringid(id, 0))) {
    Duel::PayLPCost(controller, 1000);
  } else {
    Duel::Destroy(token, REASON_COST);
  }
}

static void activate(const Call& call) {
  // The zone or the permission to summon may have gone since activation, so nothing is created
  // then.
  if (!can_make(call.tp)) return;
  Card token = Duel::CreateToken(call.tp, kToken.code);
  Duel::SpecialSummon(token, call.tp);
  Card c = call.Handler();
  token.RegisterEffect(SingleEffect(c, EFFECT_CANNOT_ATTACK)
                           .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                           .SetReset(RESET_EVENT | RESETS_STANDARD),
                       /*forced=*/true);
  token.RegisterEffect(SingleEffect(c, EFFECT_REFLECT_BATTLE_DAMAGE)
                           .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                           .SetValue(1)
                           .SetReset(RESET_EVENT | RESETS_STANDARD),
                       /*forced=*/true);
  token.RegisterEffect(Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
                           .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                           .SetCountLimit(1)
                           .SetCondition(upkeepcon)
                           .SetOperation(upkeep)
                           .SetReset(RESET_EVENT | RESETS_STANDARD),
                       /*forced=*/true);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c24874630
