// When an Insect monster's effect is activated: Special Summon this card from your hand, then
// negate that effect if it is your opponent's. Until the end of your next turn you can Special
// Summon only Insects from the Extra Deck. You can Fusion Summon 1 Insect using monsters from your
// hand or field. Each effect once per turn.
#include "card_script.h"

namespace c23738096 {

constexpr Passcode id = 23738096;

static bool is_insect(Card c) { return c.IsRace(RACE_INSECT); }

static bool spcon(const Call& call) {
  CardSnapshot activated = Duel::GetChainInfo(call.ev).triggering;
  return (activated.type & TYPE_MONSTER) && (activated.race & RACE_INSECT) &&
         (call.rp == call.tp || Duel::IsChainDisablable(call.ev));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  if (call.rp == call.Opponent()) Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void spop(const Call& call) {
  if (step::SummonSelf(call) && call.rp == call.Opponent()) {
    Duel::BreakEffect();
    Duel::NegateEffect(call.ev);
  }
  auto forbidden = [](Card c) { return c.IsLocation(LOCATION_EXTRA) && !is_insect(c); };
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget(aux::TargetBoolFunction(forbidden))
      .SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN, Duel::IsTurnPlayer(call.tp) ? 2 : 1)
      .RegisterFor(call.tp);
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card c) { return !c.IsOriginalRace(RACE_INSECT); });
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DISABLE)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .Does(Fusion::Summon({.fusfilter = is_insect}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23738096
