// While you control a monster that is not a face-up Tuner, your opponent's monsters cannot target
// this card for attacks. Once per turn, when a monster your opponent controls is sent from the
// Monster Zone to the Graveyard: place 1 counter on this card, then Special Summon 1 or more Beast
// Tokens (Level 1, EARTH, 0 ATK, 0 DEF), up to the number of its counters; each gains 1 Level for
// each counter on this card, and its ATK and DEF become 500 x (the counters + 1).
#include "card_script.h"

namespace c14957440 {

constexpr Passcode id = 14957440;
constexpr Passcode kToken = id + 1;
constexpr CounterKind kCounter{0x59};
constexpr MonsterData kTokenData = {
    .code = kToken, .level = 1, .race = RACE_BEAST, .attribute = ATTRIBUTE_EARTH};

static bool shieldcon(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFacedown() || !c.IsType(TYPE_TUNER);
  }));
}

static bool ctcon(const Call& call) {
  return call.eg.IsExists([&call](Card c) {
    return c.IsMonster() && c.IsPreviousLocation(LOCATION_MZONE) && c.IsControler(call.Opponent());
  });
}

static bool cttg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanAddCounter(kCounter, 1);
  Duel::SetOperationInfo(CATEGORY_COUNTER, {.count = 1, .player = PLAYER_0, .param = 0});
  return true;
}

static void ctop(const Call& call) {
  Card c = call.Handler();
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (!c.AddCounter(kCounter, 1) || zones <= 0 ||
      !Duel::IsPlayerCanSpecialSummonMonster(call.tp, kTokenData)) {
    return;
  }
  Duel::BreakEffect();
  if (step::IsOneAtATime(call.tp)) zones = 1;
  int n = std::min(c.GetCounter(kCounter), zones);
  if (n > 1) {
    Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_NUMBER);
    n = Duel::AnnounceNumberRange(call.tp, 1, n);
  }
  step::MakeTokens(call.tp, kToken, n, {}, [c](Card token) {
    int counters = c.GetCounter(kCounter);
    ResetFlags reset = RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD);
    for (auto [code, value] : {std::pair(EFFECT_UPDATE_LEVEL, counters),
                               {EFFECT_SET_ATTACK, (counters + 1) * 500},
                               {EFFECT_SET_DEFENSE, (counters + 1) * 500}}) {
      token.RegisterEffect(SingleEffect(c, code).SetValue(value).SetReset(reset),
                           /*forced=*/true);
    }
  });
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter, LOCATION_MZONE);

  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(shieldcon)
      .SetValue(aux::imval2)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1, id)
      .SetCondition(ctcon)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c14957440
