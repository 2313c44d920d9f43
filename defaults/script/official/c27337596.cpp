// 2 Level 6 Dragon monsters. Once per turn: you can detach 1 material from this card; Special
// Summon 1 Dragon monster from your Deck, but its ATK and DEF become 0. This card cannot attack the
// turn you activate this effect, and you cannot activate it after this card has attacked.
#include "families/hieratic.h"

namespace c27337596 {

constexpr Passcode id = 27337596;

static bool forgo_attack(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.GetAttackAnnouncedCount() == 0;
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonOne(call, Own(call.tp, LOCATION_DECK).Where(hieratic::IsDragon));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  hieratic::SummonDragonAtZero(call, LOCATION_DECK, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_DRAGON), .level = 6, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCost(Cost::AND({Cost::DetachFromSelf(1), forgo_attack}))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27337596
