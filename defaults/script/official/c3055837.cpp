// When a card or monster effect is activated that would inflict damage: your opponent discards 1
// card, and you take no effect damage from that effect.
#include "card_script.h"

namespace c3055837 {

// Answers a chain link that declares damage, or recovery that a reversing effect would turn into
// damage. The condition reads that link's declared operations; resolution makes the opponent
// discard, then leaves a player effect, labelled with the link's chain id, that zeroes its damage
// until the chain ends.
constexpr Passcode id = 3055837;

static bool reversed(Player player) {
  return static_cast<bool>(Duel::IsPlayerAffectedByEffect(player, EFFECT_REVERSE_RECOVER));
}

static bool condition(const Call& call) {
  // A Spell or Trap effect qualifies only as a card activation; monster effects skip this test.
  if (call.re.IsSpellTrapEffect() && !call.re.IsHasType(EFFECT_TYPE_ACTIVATE)) return false;
  if (Duel::GetOperationInfo(call.ev, CATEGORY_DAMAGE)) return true;
  std::optional<OperationInfo> recover = Duel::GetOperationInfo(call.ev, CATEGORY_RECOVER);
  if (!recover) return false;
  if (recover->player != PLAYER_ALL) return reversed(recover->player);
  // Recovery declared for both players counts if either one is reversed.
  return reversed(PLAYER_0) || reversed(PLAYER_1);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  return true;
}

static int no_damage(Effect e, Effect, int amount, Reason r) {
  // Damage from other links keeps its full amount.
  return aux::DealtByAnsweredLink(e, r) ? 0 : amount;
}

static void activate(const Call& call) {
  Duel::DiscardHand(call.Opponent(), {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
  PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::You)
      .SetLabel(Duel::GetChainInfo(call.ev).chain_id)
      .SetValue(no_damage)
      .SetReset(RESET_CHAIN)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c3055837
