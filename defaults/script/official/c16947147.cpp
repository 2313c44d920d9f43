// When an opponent's monster declares a direct attack: you can Special Summon this card from your
// hand in Attack Position, and if you do, change all face-up Attack Position monsters your
// opponent controls to Defense Position.
#include "card_script.h"

namespace c16947147 {

constexpr Passcode id = 16947147;

static Query turned(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsPosition(POS_FACEUP_ATTACK) && c.IsCanChangePosition();
  });
}

static bool spcon(const Call& call) {
  return Duel::GetAttacker().IsControler(call.Opponent()) && !Duel::GetAttackTarget();
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(turned(call)) &&
           step::CanSummonSelf(call, {.position = POS_FACEUP});
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(Duel::GetMatchingGroup(turned(call))));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  if (Duel::SpecialSummon(c, call.tp, {.position = POS_FACEUP_ATTACK}) == 0) return;
  Group monsters = Duel::GetMatchingGroup(turned(call));
  if (!monsters.empty()) Duel::ChangePosition(monsters, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_POSITION)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16947147
