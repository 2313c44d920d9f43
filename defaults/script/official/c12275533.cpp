// If your opponent has summoned 3 or more monsters this turn (quick effect): you can Special Summon
// this card from your hand. A card summoned this way is unaffected by other cards' effects, and
// loses 500 DEF during each Standby Phase.
#include "card_script.h"

namespace c12275533 {

// Duel-wide watchers tally summons as flags on the summoning player; condition reads the
// opponent's tally, and activate attaches the lasting effects only once the summon has succeeded.
constexpr Passcode id = 12275533;

static bool condition(const Call& call) { return Duel::GetFlagEffect(call.Opponent(), id) >= 3; }

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // There is no count limit, so the chaining status keeps this card from being activated again
    // while already in the chain.
    return !call.Handler().IsStatus(STATUS_CHAINING) && step::CanSummonSelf(call);
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

// Compares owners, so this card's own effects still apply; otherwise the immunity would block the
// loss from lose_defense.
static bool other_cards(Effect e, Effect other) { return other.GetOwner() != e.GetOwner(); }

// Each run adds a separate modifier, so two Standby Phases, whoever's turn they fall in, make
// -1000.
static void lose_defense(const Call& call) {
  Card c = call.Handler();
  step::Give(c, c, EFFECT_UPDATE_DEFENSE, -500, RESET_EVENT | RESETS_STANDARD_DISABLE,
             EFFECT_FLAG_COPY_INHERIT);
}

static void activate(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Card c = call.Handler();
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetDescription(aux::SystemString(3100))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(other_cards)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_PHASE | PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetOperation(lose_defense)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

// Adds one flag per monster, not per event: three monsters summoned together count as 3.
static void count_summons(const Call& call) {
  for (Card monster : call.eg) {
    Duel::RegisterFlagEffect(monster.GetSummonPlayer(), id, RESET_PHASE | PHASE_END);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  // Runs once per duel for this id, so a second copy does not count the same summons twice.
  aux::GlobalCheck(id, [c] {
    Effect watcher =
        DuelWatcher(c, EVENT_SPSUMMON_SUCCESS).SetOperation(count_summons).RegisterFor(PLAYER_0);
    watcher.Clone().SetCode(EVENT_SUMMON_SUCCESS).RegisterFor(PLAYER_0);
    watcher.Clone().SetCode(EVENT_FLIP_SUMMON_SUCCESS).RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12275533
