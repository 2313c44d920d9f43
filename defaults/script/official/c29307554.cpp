// In your turn, if you destroyed an opponent's Defense Position monster this turn: target 1 Level 8
// or higher monster you control; it can make a second attack this turn.
#include "card_script.h"

namespace c29307554 {

// A duel-wide watcher flags a player who destroys an opposing Defense Position monster, and this
// card's activation later reads that flag. Because the flag sits on the player under id, the
// destruction can come before this card is activated. It lapses at the End Phase.
constexpr Passcode id = 29307554;

static void note_destroyers(const Call& call) {
  for (Player player : BOTH_PLAYERS) {
    auto destroyed_defender = [player](Card c) {
      // Tests the state before destruction, since the card may have left the field by now. If
      // player 0 destroys player 1's defender, only player 0 is flagged.
      return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_DEFENSE) &&
             c.IsReasonPlayer(player) && c.IsPreviousControler(player.Opponent());
    };
    if (call.eg.IsExists(destroyed_defender))
      Duel::RegisterFlagEffect(player, id, RESET_PHASE | PHASE_END);
  }
}

static bool condition(const Call& call) {
  return Duel::HasFlagEffect(call.tp, id) && Duel::IsTurnPlayer(call.tp) &&
         (Duel::IsAbleToEnterBP() || Duel::IsBattlePhase());
}

static bool filter(Card c) {
  // Leaves out monsters that already have an extra attack effect.
  return c.IsFaceup() && c.IsLevelAbove(8) && c.GetEffectCount(EFFECT_EXTRA_ATTACK) == 0;
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(filter));
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    // The value 1 counts additional attacks, so the monster can make two.
    step::Give(call.Handler(), tc, EFFECT_EXTRA_ATTACK, 1, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_DESTROYED).SetOperation(note_destroyers).RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29307554
