// When an opponent's monster declares an attack: destroy it, and if you do, end the Battle Phase.
// Your opponent can reveal 1 monster in their hand to negate this effect.
#include "card_script.h"

namespace c22047978 {

constexpr Passcode id = 22047978;
constexpr StringId kReveal = aux::SystemString(1213);
constexpr StringId kDecline = aux::SystemString(1214);

static bool target(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) return attacker && attacker.IsOnField();
  // Tied only while it is still in the battle: one that left the field and came back is a new
  // card that declared no attack.
  if (attacker.IsRelateToBattle()) Duel::SetTargetCard(attacker);
  if (Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) == 0) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(attacker));
  }
  return true;
}

// The player is asked even with nothing to reveal, so that the question gives nothing away.
static bool reveals_monster(Player player) {
  auto is_hidden_monster = [](Card c) { return !c.IsPublic() && c.IsMonster(); };
  Group monsters = Duel::GetMatchingGroup(Own(player, LOCATION_HAND).Where(is_hidden_monster));
  Duel::Hint(HINT_SELECTMSG, player, aux::Stringid(id, 0));
  if (Duel::SelectEffect(player, {{!monsters.empty(), kReveal}, {true, kDecline}}) != 1)
    return false;
  Duel::ConfirmCards(player.Opponent(), step::Select(player, HINTMSG_CONFIRM, monsters));
  Duel::ShuffleHand(player);
  return true;
}

static void activate(const Call& call) {
  if (Duel::IsChainDisablable(0) && reveals_monster(call.Opponent())) {
    Duel::NegateEffect(0);
    return;
  }
  Card attacker = step::AttackingTarget(call);
  if (attacker && Duel::Destroy(attacker, REASON_EFFECT) > 0) step::EndBattlePhase(call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(aux::InOpponentsTurn)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22047978
