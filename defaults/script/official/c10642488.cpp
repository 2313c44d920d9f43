// Once per turn by name, when an attack is declared between your face-up monster and an opponent's
// monster: Special Summon this card from the hand or Graveyard, and banish it when it leaves the
// field. Your other LIGHT Machines gain 1200 ATK.
#include "families/battle_summons.h"

namespace c10642488 {

constexpr Passcode id = 10642488;

static bool spcon(const Call& call) {
  Card own = Duel::GetBattleMonster(call.tp);
  return own && own.IsFaceup() && Duel::GetBattleMonster(call.Opponent());
}

static void spop(const Call& call) {
  if (step::SummonSelf(call)) step::BanishOnLeaving(call.Handler(), call.Handler());
}

static bool atktg(Effect e, Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_MACHINE) && c != e.GetHandler();
}

static void initial_effect(Card c) {
  battle_summons::SummonFromHand(c, id, EVENT_ATTACK_ANNOUNCE, {},
                                 action::Declared::kActivatingPlayer)
      .AddCategory(CATEGORY_REMOVE)
      .SetRange(LOCATION_HAND | LOCATION_GRAVE)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetOperation(spop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(atktg)
      .SetValue(1200)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10642488
