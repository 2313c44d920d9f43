// You can activate a card of this name only once per turn. During the Battle Phase, if your
// opponent controls more monsters than you do: Special Summon 1 War Rock monster from your Deck;
// if this was activated during your opponent's turn, for the rest of this turn your opponent's
// monsters can attack only that monster.
#include "families/war_rock.h"

namespace c19275188 {

constexpr Passcode id = 19275188;

static bool condition(const Call& call) {
  return Duel::IsBattlePhase() && Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) >
                                      Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE);
}

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return war_rock::Is(c) && summonable(c);
  });
}

static bool target(const Call& call) { return step::FindToSummon(call, called(call), PLAYER_0); }

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  if (!Duel::IsTurnPlayer(call.Opponent())) return;
  FieldEffect(monster, LOCATION_MZONE, EFFECT_ONLY_ATTACK_MONSTER)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue([](Effect e, Card attacked) { return attacked.GetRealFieldID() == e.GetLabel(); })
      .SetLabel(monster.GetRealFieldID())
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(monster);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WAR_ROCK}};
}

}  // namespace c19275188
