// When an opponent's monster declares a direct attack, while you have 3 or more Cyberse monsters in
// your Graveyard: negate the attack, then you can Special Summon up to 3 Tokens (Cyberse/LIGHT/
// Level 1/ATK 0/DEF 0) in Defense Position. They cannot be Tributed for a Tribute Summon.
#include "card_script.h"
#include "families/attack_answers.h"

namespace c2625939 {

constexpr Passcode id = 2625939;
constexpr Passcode kToken = 2625940;
constexpr SummonOptions kDefending = {.position = POS_FACEUP_DEFENSE};
constexpr MonsterData kTokenData = {.code = kToken,
                                    .setcode = {},
                                    .type = TYPES_TOKEN,
                                    .attack = 0,
                                    .defense = 0,
                                    .level = 1,
                                    .race = RACE_CYBERSE,
                                    .attribute = ATTRIBUTE_LIGHT};

static bool cyberse(Card c) { return c.IsMonster() && c.IsRace(RACE_CYBERSE); }

static bool condition(const Call& call) {
  return attack_answers::TheyAttackDirectly(call) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(cyberse), 3);
}

static void lock(Card source, Card token) {
  token.RegisterEffect(SingleEffect(source, EFFECT_UNRELEASABLE_SUM)
                           .SetDescription(aux::SystemString(3304))
                           .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                           .SetValue(1)
                           .SetReset(RESET_EVENT | RESETS_STANDARD),
                       /*forced=*/true);
}

static void activate(const Call& call) {
  if (!Duel::NegateAttack()) return;
  int count = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (count == 0 || !Duel::IsPlayerCanSpecialSummonMonster(call.tp, kTokenData, kDefending) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  count = std::min(count, 3);
  if (step::IsOneAtATime(call.tp)) count = 1;
  if (count > 1) count = Duel::AnnounceNumberRange(call.tp, 1, count);
  Duel::BreakEffect();
  Card source = call.Handler();
  step::MakeTokens(call.tp, kToken, count, kDefending,
                   [source](Card token) { lock(source, token); });
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c2625939
