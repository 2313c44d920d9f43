// If this card is Normal or Special Summoned: you can halve its ATK, and if you do, Special Summon
// 1 Token (Cyberse/WIND/Level 1/ATK 0/DEF 0). Once per turn.
#include "card_script.h"
#include "families/summon_tokens.h"

namespace c21830679 {

constexpr Passcode id = 21830679;
constexpr MonsterData kToken = {
    .code = id + 1, .level = 1, .race = RACE_CYBERSE, .attribute = ATTRIBUTE_WIND};

static bool target(const Call& call) {
  if (call.IsProbe()) return summon_tokens::CanMakeOne(call.tp, kToken);
  Card c = call.Handler();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE,
                         {.cards = c, .count = 1, .player = call.tp, .param = Half(c.GetAttack())});
  return true;
}

// The ATK is halved even when no Token follows.
static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Effect halved = step::Give(c, c, EFFECT_SET_ATTACK_FINAL, Half(c.GetAttack()));
  if (c.IsImmuneToEffect(halved) || !summon_tokens::CanMakeOne(call.tp, kToken)) return;
  Duel::SpecialSummon(Duel::CreateToken(call.tp, kToken.code), call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN | CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c21830679
