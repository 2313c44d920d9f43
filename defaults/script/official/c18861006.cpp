// If you control fewer monsters than the opponent, you can Special Summon this card from your hand,
// once per turn this way; it can attack directly that turn. Once per turn by name, when the
// opponent activates a monster effect in the Monster Zone (Quick Effect): inflict 300 damage for
// each chain link, and activated effects cannot destroy this card for the rest of the chain.
#include "card_script.h"

namespace c18861006 {

constexpr Passcode id = 18861006;

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) <
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE);
}

static void spop(const Call& call) {
  SingleEffect(call.c, EFFECT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3205))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT | EFFECT_FLAG_CANNOT_DISABLE)
      .SetReset(RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD)
      .Register();
}

static bool damcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         Duel::GetChainInfo(call.ev).triggering.location == LOCATION_MZONE;
}

static int damage() { return 300 * Duel::GetCurrentChain(); }

static bool damtg(const Call& call) {
  return step::Declare(call, CATEGORY_DAMAGE, Amount(call.Opponent(), damage()));
}

static void damop(const Call& call) {
  if (!Duel::Damage(call.Opponent(), damage(), REASON_EFFECT) || !step::RelatedSelf(call)) return;
  SingleEffect(call.Handler(), EFFECT_INDESTRUCTABLE_EFFECT)
      .SetDescription(aux::SystemString(3008))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue([](Effect, Effect destroying) { return destroying && destroying.IsActivated(); })
      .SetReset(RESETS_STANDARD_PHASE_END | RESET_CHAIN)
      .Register();
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18861006
