// During a Main Phase, while you control a face-up Fiend Tuner or your opponent controls a Special
// Summoned monster (quick effect): you can Special Summon this card from your hand. If this card is
// Special Summoned: you can inflict 400 damage to your opponent for each FIRE monster name you
// control. If this card is sent to the GY as Synchro Material: you can send 1 Normal Trap from your
// Deck to the GY. You can use each effect of this card's name once per turn.
#include "card_script.h"

namespace c19299793 {

constexpr Passcode id = 19299793;

static bool fiend_tuner(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_FIEND) && c.IsType(TYPE_TUNER);
}

static bool special_summoned(Card c) { return c.IsSummonType(SUMMON_TYPE_SPECIAL); }

static bool spcon(const Call& call) {
  return Duel::IsMainPhase() &&
         (Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(fiend_tuner)) ||
          Duel::IsExistingMatchingCard(
              Own(call.Opponent(), LOCATION_MZONE).Where(special_summoned)));
}

static Group fire_monsters(Player player) {
  return Duel::GetMatchingGroup(Own(player, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_FIRE);
  }));
}

static int names(const Group& g) { return g.GetClassCount(&Card::GetCode); }

static bool damtg(const Call& call) {
  Group g = fire_monsters(call.tp);
  if (call.IsProbe()) return !g.empty();
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), names(g) * 400));
  return true;
}

static void damop(const Call& call) {
  Group g = fire_monsters(call.tp);
  if (g.empty()) return;
  Duel::Damage(call.Opponent(), names(g) * 400, REASON_EFFECT);
}

static Query normal_traps(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsNormalTrap() && c.IsAbleToGrave();
  });
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(step::SentAsSynchroMaterial)
      .Does(action::SendToGrave(normal_traps))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19299793
