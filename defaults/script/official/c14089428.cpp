// When this card destroys an opponent's monster by battle: Special Summon 1 Token
// (Machine/LIGHT/Level 4/ATK 1500/DEF 1500), which cannot be Tributed for a Tribute Summon.
#include "card_script.h"

namespace c14089428 {

// Answers a battle kill with a token: target declares the summon, then operation builds the token
// from kToken, summons it and ties the Tribute restriction to it.
constexpr Passcode id = 14089428;
// The token's code is id + 1, here 14089429, which Load lists too.
constexpr MonsterData kToken = {.code = id + 1,
                                .attack = 1500,
                                .defense = 1500,
                                .level = 4,
                                .race = RACE_MACHINE,
                                .attribute = ATTRIBUTE_LIGHT};
constexpr StringId kNoTributeText = aux::SystemString(3304);

static bool target(const Call& call) {
  // The trigger is forced, so it goes on the chain unconditionally; whether the token can be made
  // is tested only at resolution.
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1, .player = call.tp});
  return true;
}

static void operation(const Call& call) {
  if (!step::CanMakeTokens(call.tp, kToken)) return;
  Card token = Duel::CreateToken(call.tp, kToken.code);
  Duel::SpecialSummon(token, call.tp);
  // Registered on the token, not on this card, so it ends when the token leaves the field.
  // EFFECT_FLAG_CANNOT_DISABLE keeps it in force while effects are negated.
  SingleEffect(call.Handler(), EFFECT_UNRELEASABLE_SUM)
      .SetDescription(kNoTributeText)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(token);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCondition(aux::bdocon)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c14089428
