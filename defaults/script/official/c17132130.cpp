// Cannot be Normal Summoned or Set. Must be Special Summoned (from your hand) by Tributing 3
// monsters, including a Destiny HERO monster. If this card was Special Summoned this way, during
// your opponent's next Standby Phase: your opponent's Life Points are halved.
#include "card_script.h"

namespace c17132130 {

constexpr Passcode id = 17132130;

static Verdict has_destiny_hero(const Group& tributes) {
  return tributes.IsExists([](Card c) { return c.IsSetCard(SET_DESTINY_HERO); });
}

// The mark is made before the monster arrives, so its arrival does not end it, nor does a
// banishment for a while. It lasts through the opponent's next Standby Phase that is played, used
// there or not: one of theirs that is skipped, or a turn of theirs skipped whole, hands it on.
static void mark(const Call& call, const Group&) {
  constexpr ResetFlags kMoves =
      RESETS_STANDARD & ~(RESET_TOFIELD | RESET_TEMP_REMOVE | RESET_LEAVE);
  call.c.RegisterFlagEffect(
      id, RESET_EVENT | kMoves | RESET_PHASE | PHASE_STANDBY | RESET_OPPO_TURN | RESET_PLAYED);
}

static bool halvecon(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && call.Handler().HasFlagEffect(id);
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
      .SetOperation(halveop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DESTINY_HERO}};
}

}  // namespace c17132130
