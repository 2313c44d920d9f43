// If this card is Normal Summoned: it gains effects, one for each card of its name in your
// Graveyard (up to 3), chosen from: it gains 1000 ATK; when it destroys an opponent's monster by
// battle, it can attack again in a row; when it destroys a monster by battle and sends it to the
// Graveyard, inflict damage to your opponent equal to that monster's ATK.
#include "card_script.h"

namespace c10032958 {

constexpr Passcode id = 10032958;
constexpr ResetFlags kWhileFaceup = RESET_EVENT | RESETS_STANDARD_DISABLE;

static bool atkcon(const Call& call) {
  return aux::bdocon(call) && call.Handler().CanChainAttack();
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  // One that an earlier link's cost moved on from the Graveyard is no longer the monster destroyed.
  Card bc = call.Handler().GetBattleTarget();
  bool still_there = bc && bc.IsLocation(LOCATION_GRAVE) && bc.IsReason(REASON_BATTLE);
  int attack = still_there ? std::max(bc.GetAttack(), 0) : 0;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), attack);
}

static void grant(Card c, int option) {
  switch (option) {
    case 0:
      step::Give(c, c, EFFECT_UPDATE_ATTACK, 1000, kWhileFaceup);
      break;
    case 1:
      OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
          .SetDescription(aux::Stringid(id, 2))
          .SetCondition(atkcon)
          .SetOperation([] { Duel::ChainAttack(); })
          .SetReset(kWhileFaceup)
          .Register();
      break;
    default:
      ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
          .SetDescription(aux::Stringid(id, 3))
          .SetCategory(CATEGORY_DAMAGE)
          .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
          .SetCondition(aux::bdgcon)
          .SetTarget(damtg)
          .SetOperation(step::DamageTargetPlayer)
          .SetReset(kWhileFaceup)
          .Register();
  }
}

// The options not yet granted are offered in their order, the last one alone.
static void operation(const Call& call) {
  Query copies = Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsCode(id); });
  int count = std::min(Duel::GetMatchingGroupCount(copies), 3);
  Card c = step::FaceupSelf(call);
  if (count == 0 || !c) return;
  std::vector<int> left = {0, 1, 2};
  for (int i = 0; i < count; ++i) {
    std::vector<StringId> offered;
    for (int option : left) offered.push_back(aux::Stringid(id, option + 1));
    int chosen = left[Duel::SelectOption(call.tp, offered)];
    grant(c, chosen);
    std::erase(left, chosen);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10032958
