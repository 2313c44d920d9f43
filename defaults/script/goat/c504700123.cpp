// Activate only if you have not summoned this turn, also in answer to an effect that will Special
// Summon: Special Summon 4 Tokens in Defense Position, which cannot be Tributed for a Tribute
// Summon. You cannot summon other monsters for the rest of this turn.
#include "card_script.h"

namespace c504700123 {

constexpr Passcode id = 504700123;
constexpr Passcode kFirstToken = 73915052;

// The summons of each player this turn, counted also as they are about to be performed.
struct Summons {
  int activity[2] = {0, 0};
};

static int performed(Player p) {
  return Duel::GetActivityCount(p, ACTIVITY_SUMMON) +
         Duel::GetActivityCount(p, ACTIVITY_FLIPSUMMON) +
         Duel::GetActivityCount(p, ACTIVITY_SPSUMMON);
}

static void recount(const Call&) {
  for (Player p : BOTH_PLAYERS) Duel::State<Summons>().activity[p.Index()] = performed(p);
}

static void count_coming(const Call& call) {
  for (Player p : BOTH_PLAYERS) {
    Duel::State<Summons>().activity[p.Index()] +=
        call.eg.FilterCount([p](Card c) { return c.IsSummonPlayer(p); });
  }
}

static bool others(Effect e, Card, Player, SummonType, Position, Player, Effect se) {
  return se != e.GetLabelObject<Effect>();
}

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    // In a chain the tally also holds the summons that are about to be performed; a summon made
    // outside any chain since the last one ended is in the engine's counts alone.
    return performed(call.tp) == 0 &&
           (Duel::GetCurrentChain() == 0 || Duel::State<Summons>().activity[call.tp.Index()] == 0);
  }
  Card c = call.Handler();
  PlayerEffect(c, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_OATH)
      .SetTarget(others)
      .SetLabelObject(call.e)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  for (Code code : {EFFECT_CANNOT_SUMMON, EFFECT_CANNOT_FLIP_SUMMON}) {
    PlayerEffect(c, code, Side::You)
        .AddProperty(EFFECT_FLAG_OATH)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  }
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 1), {.property = EFFECT_FLAG_OATH});
  return true;
}

static bool can_make_tokens(Player tp) {
  return !Duel::IsPlayerAffectedByEffect(tp, CARD_BLUEEYES_SPIRIT) &&
         Duel::GetLocationCount(tp, LOCATION_MZONE) > 3 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, {.code = kFirstToken,
                                                    .type = TYPES_TOKEN,
                                                    .level = 1,
                                                    .race = RACE_BEAST,
                                                    .attribute = ATTRIBUTE_EARTH});
}

static bool target(const Call& call) {
  if (call.IsProbe()) return can_make_tokens(call.tp);
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 4});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 4, .player = call.tp});
  return true;
}

static void activate(const Call& call) {
  if (!can_make_tokens(call.tp)) return;
  for (int i = 1; i <= 4; ++i) {
    Card token = Duel::CreateToken(call.tp, kFirstToken - 1 + i);
    Duel::SpecialSummonStep(token, call.tp, {.position = POS_FACEUP_DEFENSE});
    token.RegisterEffect(Effect::CreateEffect(call.Handler())
                             .SetType(EFFECT_TYPE_SINGLE)
                             .SetCode(EFFECT_UNRELEASABLE_SUM)
                             .SetDescription(aux::SystemString(3304))
                             .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                             .SetValue(1)
                             .SetReset(RESET_EVENT | RESETS_STANDARD),
                         true);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_CHAIN_END).SetOperation(recount).RegisterFor(PLAYER_0);
    for (Code event : {EVENT_SPSUMMON, EVENT_FLIP_SUMMON, EVENT_SUMMON}) {
      DuelWatcher(c, event).SetOperation(count_coming).RegisterFor(PLAYER_0);
    }
    aux::AddValuesReset([] { Duel::State<Summons>() = {}; });
  });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kFirstToken}};
}

}  // namespace c504700123
