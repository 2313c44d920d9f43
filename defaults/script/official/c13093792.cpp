// Once per turn: you can excavate the top card of your Deck. If it is a Normal Spell, send it to
// the Graveyard; from your next turn, until the end of that turn, you can apply that Spell's effect
// from the Graveyard once. Otherwise, place it on the bottom of your Deck.
#include "card_script.h"

namespace c13093792 {

constexpr Passcode id = 13093792;

// The Spell's own activation, run by the effect that it lends to the Graveyard card.
static bool granted_con(const Call& call) {
  return call.Handler().GetTurnID() != Duel::GetTurnCount();
}

static bool granted_tg(const Call& call) {
  Effect activation = call.Handler().GetActivateEffect();
  if (!activation) return false;
  Callback target = activation.GetTarget();
  if (call.IsProbe() || call.chkc) return !target || bool(target(call));
  call.e.SetProperty(activation.IsHasProperty(EFFECT_FLAG_CARD_TARGET) ? EFFECT_FLAG_CARD_TARGET
                                                                       : EFFECT_FLAG_NONE);
  if (target) target(call);
  return true;
}

static void granted_op(const Call& call) {
  Effect activation = call.Handler().GetActivateEffect();
  if (activation) activation.GetOperation()(call);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0;
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) == 0) return;
  Duel::ConfirmDecktop(call.tp, 1);
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  if (!top.IsNormalSpell()) {
    Duel::MoveToDeckBottom(top);
    return;
  }
  Duel::DisableShuffleCheck();
  Duel::SendtoGrave(top, REASON_EFFECT);
  Effect activation = top.GetActivateEffect();
  if (!top.IsLocation(LOCATION_GRAVE) || !activation) return;
  Ignition(top, LOCATION_GRAVE)
      .SetDescription(activation.GetDescription())
      .SetCountLimit(1)
      .SetReset(
          RESET_EVENT | RESETS_STANDARD | RESET_CONTROL | RESET_PHASE | PHASE_END | RESET_SELF_TURN,
          2)
      .SetCondition(granted_con)
      .SetTarget(granted_tg)
      .SetOperation(granted_op)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13093792
