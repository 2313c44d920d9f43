// If the turn player Normal, Flip or Special Summons for the third time in Main Phase 1 of a turn:
// that turn goes on to the End Phase, with no Battle Phase and no Main Phase 2.
#include "card_script.h"

namespace c18114794 {

constexpr Passcode id = 18114794;

// Each player's summon events as turn player in the turn `turn`.
struct Tally {
  int summons[2] = {0, 0};
  std::optional<int> turn;
};

static bool condition(const Call&) { return Duel::IsPhase(PHASE_MAIN1); }

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Player turn_player = Duel::GetTurnPlayer();
  Duel::SkipPhase(turn_player, PHASE_MAIN1, RESET_PHASE | PHASE_END, {.reset_count = 1});
  Duel::SkipPhase(turn_player, PHASE_BATTLE, RESET_PHASE | PHASE_END,
                  {.reset_count = 1, .end_step_too = true});
  Duel::SkipPhase(turn_player, PHASE_MAIN2, RESET_PHASE | PHASE_END, {.reset_count = 1});
  PlayerEffect(call.Handler(), EFFECT_CANNOT_BP, Side::You)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(turn_player);
}

static void checkop(const Call& call) {
  Tally& tally = Duel::State<Tally>();
  int turn = Duel::GetTurnCount();
  if (tally.turn != turn) tally = {.turn = turn};
  Player turn_player = Duel::GetTurnPlayer();
  if (!call.eg.IsExists([turn_player](Card c) { return c.GetSummonPlayer() == turn_player; })) {
    return;
  }
  if (++tally.summons[turn_player.Index()] == 3) {
    Duel::RaiseEvent({.code = EVENT_CUSTOM + id,
                      .eg = call.Handler(),
                      .ep = PLAYER_0,
                      .ev = 0,
                      .re = call.e,
                      .r = REASON_NONE,
                      .rp = PLAYER_0});
  }
}

static void install(Card c) {
  Duel::State<Tally>() = {};
  for (Code event : {EVENT_SUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS}) {
    DuelWatcher(c, event).SetOperation(checkop).RegisterFor(PLAYER_0);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();
  ForcedTrigger(c, LOCATION_FZONE, EVENT_CUSTOM + id)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
  aux::GlobalCheck(id, [c] { install(c); });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18114794
