// Cannot be Normal Summoned or Set. Must be Special Summoned (from your hand) by Tributing 3
// monsters, including a Destiny HERO monster. If this card was Special Summoned this way, during
// your opponent's next Standby Phase: your opponent's Life Points are halved.
#include "card_script.h"

namespace c17132130 {

constexpr Passcode id = 17132130;

static Verdict has_destiny_hero(const Group& tributes) {
  return tributes.IsExists([](Card c) { return c.IsSetCard(SET_DESTINY_HERO); });
}

// The mark is made before the monster arrives, so its arrival does not end it; a banishment does,
// even one for a while, for the monster that comes back was not summoned this way. The halving
// uses it up as it is activated: it lasts until then, as an opponent's Standby Phase that is
// skipped, or a turn of theirs skipped whole before one of mine, would otherwise end it before the
// halving could come, while a halving negated in the Standby Phase that is played spends it all the
// same and leaves none for a later one.
static void mark(const Call& call, const Group&) {
  call.c.RegisterFlagEffect(id, RESET_EVENT | (RESETS_STANDARD & ~(RESET_TOFIELD | RESET_LEAVE)));
}

static bool halvecon(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && call.Handler().HasFlagEffect(id);
}

static bool halvetg(const Call& call) {
  if (!call.IsProbe()) call.Handler().ResetFlagEffect(id);
  return true;
}

static void halveop(const Call& call) {
  Duel::SetLP(call.Opponent(), Half(Duel::GetLP(call.Opponent())));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();

  Price three = price::Tribute({}, {.min = 3, .check = has_destiny_hero}).Then(mark);
  PaidProcedure(c, LOCATION_HAND, three)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(halvecon)
      .SetTarget(halvetg)
      .SetOperation(halveop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DESTINY_HERO}};
}

}  // namespace c17132130
