// When your opponent activates a monster effect while you have 3 or more cards in your hand: you
// can target 1 face-up "Dark World" monster on the field; return it to the hand, and if you do,
// that effect becomes "your opponent discards 1 random card". Once per Chain.
#include "families/dark_world.h"

namespace c10131855 {

constexpr Passcode id = 10131855;

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) >= 3;
}

static bool target(const Call& call) {
  Query returnable = Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_DARK_WORLD) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, returnable);
}

// The replaced operation runs as the opponent's link: what it discards, their effect discarded.
static void discard(const Call& call) {
  Player victim = call.Opponent();
  Duel::Hint(HINT_CARD, victim, id);
  Group hand = Duel::GetFieldGroup(victim, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(victim), REASON_EFFECT | REASON_DISCARD);
}

static void operation(const Call& call) {
  Card monster = step::RelatedTarget(call);
  if (!monster || Duel::SendtoHand(monster, REASON_EFFECT) == 0 ||
      !monster.IsLocation(LOCATION_HAND)) {
    return;
  }
  Duel::ChangeTargetCard(call.ev, Group());
  Duel::ChangeChainOperation(call.ev, discard);
}

static void initial_effect(Card c) {
  Activation(c).SetDescription(aux::Stringid(id, 0)).Register();

  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  Quick(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARK_WORLD}};
}

}  // namespace c10131855
