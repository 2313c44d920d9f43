// When an opponent's monster declares an attack: negate it; your opponent's face-up Attack Position
// monster with the lowest ATK battles your face-up Defense Position monster with the lowest DEF
// (your choice, if tied), then the Battle Phase ends.
#include "card_script.h"

namespace c29590905 {

constexpr Passcode id = 29590905;

static Query defenders(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsPosition(POS_FACEUP_DEFENSE); });
}

static Card weakest(Player tp, const Group& monsters, const Measure& measure, StringId prompt) {
  Group tied = monsters.GetMinGroup(measure).cards;
  return tied.size() > 1 ? step::SelectOne(tp, prompt, tied) : tied.GetFirst();
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(defenders(call.tp));
}

static void activate(const Call& call) {
  auto is_attacking = [](Card c) { return c.IsPosition(POS_FACEUP_ATTACK); };
  Group theirs = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(is_attacking));
  Group yours = Duel::GetMatchingGroup(defenders(call.tp));
  if (theirs.empty() || yours.empty()) return;
  Card attacker = weakest(call.tp, theirs, &Card::GetAttack, aux::Stringid(id, 0));
  Card defender = weakest(call.tp, yours, &Card::GetDefense, aux::Stringid(id, 1));
  Duel::NegateAttack();
  if (!attacker.CanAttack() || attacker.IsImmuneToEffect(call.e) ||
      defender.IsImmuneToEffect(call.e))
    return;
  Duel::CalculateDamage(attacker, defender);
  step::EndBattlePhase(call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(aux::OpponentAttacks)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29590905
