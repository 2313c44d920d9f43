// In Main Phase 1, target the listed monster or 1 Thunder monster you control: destroy all face-up
// monsters your opponent controls whose DEF is no more than its ATK. You cannot conduct your Battle
// Phase the turn you activate this card.
#include "card_script.h"

namespace c27827272 {

constexpr Passcode id = 27827272;

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsPhase(PHASE_MAIN1);
  step::LockPlayer(call, EFFECT_CANNOT_BP, STRING_NONE, EFFECT_FLAG_OATH);
  return true;
}

static Group victims(Player tp, Card monster) {
  return Duel::GetMatchingGroup(
      Opposing(tp, LOCATION_MZONE).Where([attack = monster.GetAttack()](Card c) {
        return c.IsFaceup() && c.IsDefenseBelow(attack);
      }));
}

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([&](Card c) {
    return c.IsFaceup() && (c.IsCode(CARD_SUMMONED_SKULL) || c.IsRace(RACE_THUNDER)) &&
           !victims(call.tp, c).empty();
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  if (Card tc = step::Target(call.tp, HINTMSG_TARGET, monsters).GetFirst()) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(victims(call.tp, tc)));
  }
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) Duel::Destroy(victims(call.tp, tc), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_SUMMONED_SKULL}};
}

}  // namespace c27827272
