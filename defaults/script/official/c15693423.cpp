// At the end of the Battle Phase, if your opponent controls more cards than you: they banish cards
// from their field face-down until they control as many as you. If you control no cards, you can
// activate this card from your hand.
#include "card_script.h"

namespace c15693423 {

constexpr Passcode id = 15693423;

// The code that this card puts on the players whom it forbids to banish.
constexpr Passcode kBanishingBan = 30459350;

static int excess(Player tp) {
  return Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_ONFIELD) -
         Duel::GetFieldGroupCount(tp, LOCATION_ONFIELD);
}

static Query removable(Player player) {
  return Own(player, LOCATION_ONFIELD).Where([player](Card c) {
    return c.IsAbleToRemove(player, POS_FACEDOWN, REASON_RULE);
  });
}

static bool condition() { return Duel::GetCurrentPhase() == PHASE_BATTLE; }

static bool target(const Call& call) {
  if (!call.IsProbe()) return true;
  int arriving = call.Handler().IsLocation(LOCATION_HAND) ? 1 : 0;
  return !Duel::IsPlayerAffectedByEffect(call.Opponent(), kBanishingBan) &&
         excess(call.tp) > arriving && Duel::IsExistingMatchingCard(removable(call.Opponent()));
}

static void activate(const Call& call) {
  Player opponent = call.Opponent();
  int count = excess(call.tp);
  if (Duel::IsPlayerAffectedByEffect(opponent, kBanishingBan) || count <= 0) return;
  Group chosen = step::Select(opponent, HINTMSG_REMOVE, removable(opponent), count);
  Duel::Remove(chosen, POS_FACEDOWN, REASON_RULE, opponent);
}

static bool handcon(Effect e) {
  Player tp = e.GetHandlerPlayer();
  return Duel::GetFieldGroupCount(tp, LOCATION_ONFIELD) == 0 &&
         Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_ONFIELD) > 1;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetHintTiming(TIMING_BATTLE_END, TIMING_NONE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  SingleEffect(c, EFFECT_TRAP_ACT_IN_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(handcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15693423
