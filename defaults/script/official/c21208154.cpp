// Cannot be Special Summoned. Requires 3 Tributes to Normal Summon or Set. The ATK and DEF of this
// card become 100 more than the highest ATK among the other face-up monsters on the field. When
// this card is Normal Summoned: your opponent cannot activate Spell or Trap Cards until the End
// Phase of their second turn after this effect resolves.
#include "card_script.h"

namespace c21208154 {

constexpr Passcode id = 21208154;
// The code of the hook through which another card can move the count on by one turn.
constexpr Passcode kCountdownHook = 1082946;

static int adval(Effect) {
  Group others = Duel::GetMatchingGroup(
      Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && !c.IsHasEffect(id); }));
  if (others.empty()) return 100;
  return others.GetMaxGroup(&Card::GetAttack).value + 100;
}

static bool aclimit(Effect, Effect activated) { return activated.IsHasType(EFFECT_TYPE_ACTIVATE); }

// One more of the opponent's turns has passed. The second ends the lock, and the hook that counted
// it.
static void count_step(Effect counting, Effect reason) {
  int count = counting.GetLabel() + 1;
  counting.GetHandler().SetTurnCounter(count);
  if (count == 2) {
    counting.GetLabelObject<Effect>().Reset();
    if (reason) reason.Reset();
  } else {
    counting.SetLabel(count);
  }
}

static bool countcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }
static void countop(const Call& call) { count_step(call.e, {}); }
static void hookop(const Call& call) { count_step(call.e.GetLabelObject<Effect>(), call.e); }

static void lockop(const Call& call) {
  Card c = call.Handler();
  constexpr ResetFlags kTwoTurns = RESET_PHASE | PHASE_END | RESET_OPPO_TURN;
  Effect lock = PlayerEffect(c, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
                    .SetDescription(aux::Stringid(id, 1))
                    .AddProperty(EFFECT_FLAG_CLIENT_HINT)
                    .SetValue(aclimit)
                    .SetReset(kTwoTurns, 2)
                    .RegisterFor(call.tp);
  Effect counting = DuelWatcher(c, EVENT_PHASE + PHASE_END)
                        .SetCountLimit(1)
                        .SetCondition(countcon)
                        .SetOperation(countop)
                        .SetLabel(0)
                        .SetLabelObject(lock)
                        .SetReset(kTwoTurns, 2)
                        .RegisterFor(call.tp);
  SingleEffect(c, kCountdownHook)
      .SetDescription(aux::Stringid(id, c.GetOwner() == call.tp ? 0 : 1))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_IGNORE_IMMUNE |
                   EFFECT_FLAG_SET_AVAILABLE)
      .SetOwnerPlayer(call.tp)
      .SetLabelObject(counting)
      .SetOperation(hookop)
      .SetReset(kTwoTurns, 2)
      .Register();
}

static void initial_effect(Card c) {
  aux::AddNormalSummonProcedure(c, {.min = 3, .only_way = true});
  aux::AddNormalSetProcedure(c, {.min = 3, .only_way = true});
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  SingleEffect(c, EFFECT_SET_ATTACK_FINAL)
      .WhileIn(LOCATION_MZONE)
      .AddProperty(EFFECT_FLAG_REPEAT | EFFECT_FLAG_DELAY)
      .SetValue(adval)
      .RegisterWithClones({EFFECT_SET_DEFENSE_FINAL});

  ForcedTrigger(c, EVENT_SUMMON_SUCCESS).SetOperation(lockop).Register();

  SingleEffect(c, id).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21208154
