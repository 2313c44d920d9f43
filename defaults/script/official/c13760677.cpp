// Pendulum effect, when you Pendulum Summon Zombies: you can keep them from being destroyed by
// battle or by effects this turn. Monster effect, when this card destroys a monster by battle: you
// can target 1 Pendulum monster in your Graveyard; add it to your hand.
#include "families/pendulums.h"

namespace c13760677 {

constexpr Passcode id = 13760677;
constexpr StringId kIndestructibleText = aux::SystemString(3008);

// The monsters that its player Pendulum Summoned are kept as the summon ends: one that has moved on
// since is not asked how it came. Whether one is a Zombie an effect can change while it stays, so
// that is asked again as the link resolves.
static Filter pendulum_summoned_by(Player tp) {
  return [tp](Card c) { return c.IsSummonPlayer(tp) && c.IsPendulumSummoned(); };
}

static bool is_zombie(Card c) { return c.IsRace(RACE_ZOMBIE); }

static bool indcon(const Call& call) {
  return step::KeepEventCards(call, pendulum_summoned_by(call.tp)) &&
         step::KeptEventCards(call, call.eg).IsExists(is_zombie);
}

static bool indtg(const Call& call) {
  if (!call.IsProbe()) Duel::SetTargetCard(call.eg);
  return true;
}

static void indop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  for (Card summoned : step::KeptEventCards(call, call.eg)) {
    if (!summoned.IsRelateToEffect(call.e) || !summoned.IsFaceup() || !is_zombie(summoned))
      continue;
    step::MakeIndestructible(call.Handler(), summoned, kIndestructibleText);
  }
}

static bool thcon(const Call& call) {
  Card destroyed = call.Handler().GetBattleTarget();
  return call.Handler().IsRelateToBattle() && destroyed && destroyed.IsMonster();
}

static void thop(const Call& call) { Duel::SendtoHand(step::RelatedTarget(call), REASON_EFFECT); }

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  OptionalTrigger(c, LOCATION_PZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(indcon)
      .SetTarget(indtg)
      .SetOperation(indop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SEARCH)
      .SetCondition(thcon)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, pendulums::IsPendulum)))
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13760677
