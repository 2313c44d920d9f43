// When an opponent's monster declares a direct attack while you have cards in your Spell & Trap
// Zones: Special Summon this card from the hand, then destroy those cards and inflict 200 damage
// for each. You can Special Summon only Machines.
#include "families/battle_summons.h"

namespace c24731453 {

constexpr Passcode id = 24731453;

static Group back_row(Player tp) {
  return Duel::GetFieldGroup(tp, LOCATION_SZONE).Filter([](Card c) { return c.GetSequence() < 5; });
}

static bool spcon(const Call& call) {
  return aux::OpponentAttacksDirectly(call) && !back_row(call.tp).empty();
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(back_row(call.tp)));
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Group cards = back_row(call.tp);
  if (cards.empty()) return;
  Duel::BreakEffect();
  int destroyed = Duel::Destroy(cards, REASON_EFFECT);
  Duel::Damage(call.Opponent(), destroyed * 200, REASON_EFFECT);
}

static void initial_effect(Card c) {
  battle_summons::SummonFromHand(c, id, EVENT_ATTACK_ANNOUNCE)
      .AddCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card monster) { return monster.GetRace() != RACE_MACHINE; })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24731453
