// 1 named monster + 1 Effect Monster. Once per turn, if it was Fusion Summoned: call a coin toss
// and destroy all monsters. If you called it right the opponent takes half the total original ATK
// of those that were face-up as damage; otherwise you do.
#include "card_script.h"

namespace c26273196 {

constexpr Passcode id = 26273196;
constexpr Passcode kMaterial = 71625222;

static bool fusion_summoned(Effect e) { return e.GetHandler().IsFusionSummoned(); }

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE));
  int total = monsters.Filter(&Card::IsFaceup).GetSum(&Card::GetBaseAttack);
  Duel::SetOperationInfo(CATEGORY_COIN, Amount(call.tp, 1));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(monsters));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(PLAYER_ALL, total));
  return true;
}

static void operation(const Call& call) {
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 1));
  bool right = Duel::CallCoin(call.tp);
  Duel::Destroy(Duel::GetMatchingGroup(Both(LOCATION_MZONE)), REASON_EFFECT);
  Group counted =
      Duel::GetOperatedGroup().Filter([](Card c) { return c.IsPreviousPosition(POS_FACEUP); });
  int total = counted.GetSum(&Card::GetBaseAttack);
  Duel::Damage(right ? call.Opponent() : call.tp, Half(total), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kMaterial, material::OfType(TYPE_EFFECT)});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_COIN | CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetCondition(fusion_summoned)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .toss_coin = true}; }

}  // namespace c26273196
