// In your opponent's turn, if you have 1000 or fewer Life Points: choose 1 monster you control and
// send every other card in the hands and on the field to the Graveyard. Then your opponent Special
// Summons 1 monster from their Deck, which attacks yours without battle damage. In the End Phase a
// player who alone controls a monster wins; otherwise the duel is a draw.
#include "card_script.h"

namespace c28566710 {

constexpr Passcode id = 28566710;

static bool condition(const Call& call) {
  return Duel::GetLP(call.tp) <= 1000 && !Duel::IsTurnPlayer(call.tp);
}

static bool has_monster(Player player) {
  return Duel::GetFieldGroupCount(player, LOCATION_MZONE) > 0;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return has_monster(call.tp);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.Opponent(), LOCATION_DECK));
  return true;
}

static void summon_challenger(const Call& call, Card spared) {
  Player opponent = call.Opponent();
  Query monsters = Own(opponent, LOCATION_DECK).Where([&](Card c) {
    return c.IsCanBeSpecialSummoned(call.e, opponent);
  });
  Card challenger = step::SelectOne(opponent, HINTMSG_SPSUMMON, monsters);
  if (!challenger) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(challenger, opponent, {.position = POS_FACEUP_ATTACK});
  PlayerEffect(call.Handler(), EFFECT_AVOID_BATTLE_DAMAGE, Side::Both)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
  if (spared) Duel::ForceAttack(challenger, spared);
}

static void decide_duel() {
  Player winner = PLAYER_NONE;
  for (Player player : BOTH_PLAYERS) {
    if (has_monster(player) && !has_monster(player.Opponent())) winner = player;
  }
  Duel::Win(winner, WIN_REASON_LAST_TURN);
}

static void activate(const Call& call) {
  Card spared = step::SelectOne(call.tp, HINTMSG_FACEUP, Own(call.tp, LOCATION_MZONE));
  Duel::SendtoGrave(Duel::GetMatchingGroup(Both(LOCATION_HAND | LOCATION_ONFIELD)) - spared,
                    REASON_EFFECT);
  summon_challenger(call, spared);
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetOperation(decide_duel)
      .SetReset(RESET_PHASE | PHASE_END, Duel::IsPhase(PHASE_END) ? 2 : 1)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28566710
