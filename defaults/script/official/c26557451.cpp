// When your opponent draws by their own card effect: look at the drawn cards. If there is a monster
// among them, your opponent takes damage equal to their ATK, and they are banished. You can only
// activate 1 card with this name per turn.
#include "card_script.h"

namespace c26557451 {

constexpr Passcode id = 26557451;
// The code with which a card forbids banishing to both players.
constexpr Code kNoBanishing = Code(30459350);

static bool condition(const Call& call) {
  return call.ep == call.Opponent() && (call.r & REASON_EFFECT) && call.rp == call.ep;
}

// The drawn cards are kept as they were drawn: one that has left the hand since is no longer one of
// them, though it may be in the hand again.
static bool target(const Call& call) {
  if (call.IsProbe()) return !Duel::IsPlayerAffectedByEffect(call.tp, kNoBanishing);
  Duel::SetTargetCard(step::KeptEventCards(call, call.eg));
  if (call.eg.IsExists(&Card::IsMonster)) {
    Duel::SetOperationInfo(CATEGORY_DAMAGE,
                           Amount(call.Opponent(), call.eg.GetFirst().GetAttack()));
    Duel::SetOperationInfo(CATEGORY_REMOVE | CATEGORY_HANDES, Amount(call.Opponent(), 1));
  }
  return true;
}

static void activate(const Call& call) {
  Player opponent = call.Opponent();
  Group drawn = Duel::GetTargetCards(call.e);
  if (drawn.empty()) return;
  Duel::ConfirmCards(call.tp, drawn);
  if (drawn.IsExists(&Card::IsMonster)) {
    Duel::BreakEffect();
    int damage = drawn.Filter([](Card c) { return c.GetAttack() > 0; }).GetSum(&Card::GetAttack);
    if (Duel::Damage(opponent, damage, REASON_EFFECT) != 0) {
      Duel::Remove(drawn, POS_FACEUP, REASON_EFFECT);
    }
  }
  Duel::ShuffleHand(opponent);
}

static void initial_effect(Card c) {
  Effect punish = Activation(c, EVENT_DRAW)
                      .SetCategory(CATEGORY_DAMAGE | CATEGORY_REMOVE | CATEGORY_HANDES)
                      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                      .SetCondition(condition)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(punish, [](Card, Player) { return true; });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26557451
