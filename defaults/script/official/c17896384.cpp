// Each time a face-up Spellcaster is destroyed, place 1 Spell Counter on this card (max. 4). You
// can send this card and 1 face-up Spellcaster you control to the Graveyard; draw 1 card for each
// Spell Counter this card had.
#include "card_script.h"

namespace c17896384 {

constexpr Passcode id = 17896384;

static bool ctcon(const Call& call) {
  return call.eg.IsExists([](Card c) {
    return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP) &&
           (c.GetPreviousRaceOnField() & RACE_SPELLCASTER);
  });
}

static void ctop(const Call& call) { call.Handler().AddCounter(COUNTER_SPELL, 1); }

static Query spellcasters(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_SPELLCASTER) && c.IsAbleToGraveAsCost();
  });
}

static bool drcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsAbleToGraveAsCost() && Duel::IsExistingMatchingCard(spellcasters(call));
  }
  call.e.SetLabel(c.GetCounter(COUNTER_SPELL));
  Group sent = step::Select(call.tp, HINTMSG_TOGRAVE, spellcasters(call));
  sent.AddCard(c);
  Duel::SendtoGrave(sent, REASON_COST);
  return true;
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().GetCounter(COUNTER_SPELL) > 0;
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, call.e.GetLabel());
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_SPELL);
  c.SetCounterLimit(COUNTER_SPELL, 4);
  Activation(c).Register();
  Watcher(c, LOCATION_SZONE, EVENT_DESTROYED).SetCondition(ctcon).SetOperation(ctop).Register();
  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCost(drcost)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_SPELL}};
}

}  // namespace c17896384
