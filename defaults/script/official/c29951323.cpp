// Cannot be Normal Summoned or Set. Must be Special Summoned by a card effect in your Main Phase 1,
// as your first Special Summon of the turn. Twice per turn, it is not destroyed by battle. The turn
// player can Special Summon only once for each battle they have had this turn.
#include "card_script.h"

namespace c29951323 {

constexpr Passcode id = 29951323;

static bool spcon(Effect e, Effect summoning) {
  Player tp = e.GetHandlerPlayer();
  return summoning && summoning.IsHasType(EFFECT_TYPE_ACTIONS) &&
         Duel::GetActivityCount(tp, ACTIVITY_SPSUMMON) == 0 && Duel::IsPhase(PHASE_MAIN1) &&
         Duel::IsTurnPlayer(tp);
}

static int summons_left(Player player) {
  int summons = Duel::GetActivityCount(player, ACTIVITY_SPSUMMON);
  return std::max(Duel::GetBattledCount(player) - summons, 0);
}

static bool splimit(Effect, Card, Player sump) {
  return Duel::IsTurnPlayer(sump) && summons_left(sump) == 0;
}

static bool your_turn(Effect e) { return Duel::IsTurnPlayer(e.GetHandlerPlayer()); }

static void initial_effect(Card c) {
  c.EnableUnsummonable();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(spcon)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(2)
      .SetValue([](Effect, Effect, Reason reason) { return (reason & REASON_BATTLE) != 0; })
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(splimit)
      .Register();
  Effect left = PlayerEffect(c, LOCATION_MZONE, EFFECT_LEFT_SPSUMMON_COUNT, Side::You)
                    .SetCondition(your_turn)
                    .SetValue([](Effect, Effect, Player tp) { return summons_left(tp); })
                    .Register();
  left.Clone().SetTargetRange(Side::Opponent).SetCondition(aux::NOT(your_turn)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29951323
