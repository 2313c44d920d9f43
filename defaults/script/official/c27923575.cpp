// When you would take battle damage: you take no battle damage from that battle. If this Set card
// is destroyed by an opponent's card effect and sent to the Graveyard: you can target up to 2
// Normal Traps in your Graveyard, except cards with this name; Set them, and they can be activated
// this turn. You can only use this effect of this card's name once per turn.
#include "card_script.h"
#include "families/attack_answers.h"

namespace c27923575 {

constexpr Passcode id = 27923575;

static void activate(const Call& call) { attack_answers::ShieldFromBattleDamage(call, 1); }

static bool setcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && c.IsReason(REASON_DESTROY) &&
         c.GetReasonPlayer() == call.Opponent() && c.IsPreviousControler(call.tp) &&
         c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEDOWN);
}

// Whether a zone is free is left to the number of cards the selection allows.
static bool setfilter(Card c) { return c.IsNormalTrap() && c.IsSSetable(true) && !c.IsCode(id); }

static bool settg(const Call& call) {
  Query traps = Own(call.tp, LOCATION_GRAVE).Where(setfilter);
  if (call.chkc) return traps.Matches(call.chkc);
  // No free zone is asked for: with none, nothing can be chosen, and the effect targets nothing.
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(traps);
  int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  Group chosen = step::Target(call.tp, HINTMSG_SET, traps, 1, std::min(2, zones));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(chosen));
  return true;
}

static void setop(const Call& call) {
  Group traps = Duel::GetTargetCards(call.e);
  if (traps.empty() || Duel::SSet(call.tp, traps) == 0) return;
  for (Card trap : Duel::GetOperatedGroup()) {
    SingleEffect(call.Handler(), EFFECT_TRAP_ACT_IN_SET_TURN)
        .SetDescription(aux::Stringid(id, 2))
        .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(trap);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(attack_answers::AboutToBeHit)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c27923575
