// At the start of the Damage Step, when a face-up Normal Monster you control battles an opponent's
// monster: you can discard 1 card; that monster cannot be destroyed by that battle. At the start of
// the Damage Step, when this card battles an opponent's monster: you can reveal 1 Normal Monster in
// your hand and discard 1 card; destroy that opponent's monster.
#include "card_script.h"

namespace c11449436 {

constexpr Passcode id = 11449436;

static bool normal_faceup(Card c) { return c.IsFaceup() && c.IsType(TYPE_NORMAL); }

static bool can_discard(Player player) {
  return Duel::IsExistingMatchingCard(
      Own(player, LOCATION_HAND).Where([](Card c) { return c.IsDiscardable(REASON_EFFECT); }));
}

static int discard(Player player) {
  return Duel::DiscardHand(
      player, [](Card c) { return c.IsDiscardable(REASON_EFFECT); }, 1, 1,
      REASON_EFFECT | REASON_DISCARD);
}

// Of the two battling monsters, the player's; empty for a direct attack.
static Card yours(Player player) {
  Card attacker = Duel::GetAttacker(), target = Duel::GetAttackTarget();
  if (!target) return {};
  return attacker.IsControler(player) ? attacker : target;
}

static bool protcon(const Call& call) {
  Card mine = yours(call.tp);
  if (!mine) return false;
  Card other = mine == Duel::GetAttacker() ? Duel::GetAttackTarget() : Duel::GetAttacker();
  return mine.IsControler(call.tp) && normal_faceup(mine) && other.IsControler(call.Opponent());
}

static bool prottg(const Call& call) {
  if (call.IsProbe()) return !call.Handler().IsPublic() && can_discard(call.tp);
  call.e.SetLabelObject(yours(call.tp));
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  return true;
}

static void protop(const Call& call) {
  Card mine = call.e.GetLabelObject<Card>();
  if (discard(call.tp) > 0 && mine.IsRelateToBattle() && mine.IsControler(call.tp)) {
    step::Give(call.Handler(), mine, EFFECT_INDESTRUCTABLE_BATTLE, 1, RESET_PHASE | PHASE_DAMAGE);
  }
}

static bool revealfilter(Card c) { return c.IsType(TYPE_NORMAL) && !c.IsPublic(); }

static bool descost(const Call& call) {
  Query normals = Own(call.tp, LOCATION_HAND).Where(revealfilter);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(normals);
  Group shown = step::Select(call.tp, HINTMSG_CONFIRM, normals);
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleHand(call.tp);
  return true;
}

static bool destg(const Call& call) {
  Card bc = call.Handler().GetBattleTarget();
  if (call.IsProbe()) {
    // Only while it is still in the battle: one that has moved on since is another card.
    return bc && bc.IsRelateToBattle() && bc.IsControler(call.Opponent()) && can_discard(call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Group().AddCard(bc)));
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  return true;
}

static void desop(const Call& call) {
  Card bc = call.Handler().GetBattleTarget();
  if (discard(call.tp) > 0 && bc && bc.IsRelateToBattle() && bc.IsControler(call.Opponent())) {
    Duel::Destroy(bc, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(protcon)
      .SetTarget(prottg)
      .SetOperation(protop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_HANDES | CATEGORY_DESTROY)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11449436
