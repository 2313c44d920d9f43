// When a Spell or Trap Card, or a monster effect, is activated that would inflict damage to you:
// negate the activation, and if you do, Special Summon 1 Link Monster from your Graveyard.
#include "card_script.h"

namespace c27664101 {

constexpr Passcode id = 27664101;

static bool condition(const Call& call) {
  return aux::CanNegateCardOrMonsterEffect(call) && aux::damcon1(call);
}

static Query monsters(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE).Where(&Card::IsLinkMonster));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, monsters(call));
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  if (Duel::NegateActivation(call.ev)) step::SummonOne(call, monsters(call));
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCategory(CATEGORY_NEGATE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27664101
