// FLIP: Special Summon 1 Token (Plant/EARTH/Level 1/ATK 0/DEF 0) to the opponent's field in Defense
// Position. When the Token is destroyed, its controller takes 300 damage.
#include "card_script.h"

namespace c30069398 {

constexpr Passcode id = 30069398;
constexpr MonsterData kToken = {
    .code = 30069399, .level = 1, .race = RACE_PLANT, .attribute = ATTRIBUTE_EARTH};

static bool target(const Call& call) {
  if (!call.IsProbe()) step::DeclareTokensSummonedBy(call.tp, 1);
  return true;
}

static void damop(const Call& call) {
  Card token = call.Handler();
  if (token.IsReason(REASON_DESTROY))
    Duel::Damage(token.GetPreviousControler(), 300, REASON_EFFECT);
  call.e.Reset();
}

static void operation(const Call& call) {
  SummonOptions options = {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE};
  if (!step::CanMakeTokens(call.tp, kToken, 1, options)) return;
  step::MakeTokens(call.tp, kToken.code, 1, options, [&](Card token) {
    token.RegisterEffect(Watcher(call.Handler(), EVENT_LEAVE_FIELD).SetOperation(damop),
                         /*forced=*/true);
  });
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c30069398
