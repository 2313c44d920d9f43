// Change all Attack Position monsters that were not Normal or Special Summoned this turn to Defense
// Position. For the rest of the turn, monsters that were so summoned this turn cannot declare an
// attack while their controller controls a Defense Position monster.
#include "card_script.h"

namespace c19974890 {

constexpr Passcode id = 19974890;

static void mark_summoned(const Call& call) {
  for (Card c : call.eg) c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static Group older_attackers() {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsAttackPos() && c.IsCanChangePosition() && !c.HasFlagEffect(id);
  }));
}

static bool target(const Call& call) {
  Group monsters = older_attackers();
  if (call.IsProbe()) return !monsters.empty();
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(monsters));
  return true;
}

static bool is_held_back(Effect, Card c) {
  return c.HasFlagEffect(id) &&
         Duel::IsExistingMatchingCard(
             Own(c.GetControler(), LOCATION_MZONE).Where(&Card::IsDefensePos));
}

static void activate(const Call& call) {
  Duel::ChangePosition(older_attackers(), POS_FACEUP_DEFENSE);
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(is_held_back)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1), {.players = Side::Both});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(id, [c] {
    Effect watcher =
        DuelWatcher(c, EVENT_SUMMON_SUCCESS).SetOperation(mark_summoned).RegisterFor(PLAYER_0);
    watcher.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19974890
