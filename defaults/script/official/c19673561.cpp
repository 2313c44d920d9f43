// Once per turn, if a Spellcaster monster you control destroys an opponent's monster by battle: you
// can draw 1 card. Once per turn, when you would discard a Spell to activate the effect of a
// Witchcrafter monster, you can send this face-up card to the Graveyard instead. During the End
// Phase of your turn, if you control a Witchcrafter monster: you can place this card from your
// Graveyard face-up in your Spell & Trap Zone. You can only use 1 of these last two effects of this
// card's name per turn, and only once that turn.
#include "families/witchcrafter.h"

namespace c19673561 {

constexpr Passcode id = 19673561;

static bool drcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    if (!c.IsStatus(STATUS_OPPO_BATTLE)) return false;
    if (c.IsRelateToBattle()) return c.IsControler(tp) && c.IsRace(RACE_SPELLCASTER);
    return c.IsPreviousControler(tp) && c.GetPreviousRaceOnField() == RACE_SPELLCASTER;
  });
}

static bool replacecon(Effect e) { return e.GetHandler().IsAbleToGraveAsCost(); }

static void replaceop(Effect e, const Call&) { Duel::SendtoGrave(e.GetHandler(), REASON_COST); }

static bool settg(const Call& call) {
  if (call.IsProbe()) return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0;
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static void setop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  if (Card c = step::RelatedSelf(call)) {
    Duel::MoveToField(c, call.tp, {.to = call.tp, .location = LOCATION_SZONE});
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(drcon)
      .Does(action::DrawIfRelated(1))
      .Register();

  Witchcrafter::CreateCostReplaceEffect(c)
      .SetDescription(aux::Stringid(id, 2))
      .SetRange(LOCATION_SZONE)
      .SetCountLimit(1, id)
      .SetCondition(replacecon)
      .SetOperation(replaceop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCondition(witchcrafter::InYourEndPhaseWithMonster)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WITCHCRAFTER}};
}

}  // namespace c19673561
