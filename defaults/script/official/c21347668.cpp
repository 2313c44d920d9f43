// The next battle or effect damage you would take this turn becomes 0. Then you can discard 1
// card; Special Summon 1 Level 1 Purrely monster from your Deck. A Purrely Xyz monster with this
// card as material gains this effect: once per turn, during your opponent's Standby Phase: you can
// draw 1 card.
#include "families/purrely.h"

namespace c21347668 {

constexpr Passcode id = 21347668;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_HANDES, {.count = 0, .player = call.tp, .param = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static int cancel_once(Effect e, Effect, int amount, Reason r, Player, Card) {
  if (!(r & (REASON_BATTLE | REASON_EFFECT))) return amount;
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  e.Reset();
  return 0;
}

static bool discardable(Card c) { return c.IsDiscardable(REASON_EFFECT); }

static void activate(const Call& call) {
  step::LockPlayer(call, EFFECT_CHANGE_DAMAGE, aux::Stringid(id, 2)).SetValue(cancel_once);
  purrely::OfferDiscardForLevelOne(call, aux::Stringid(id, 3), discardable);
}

static bool drcon(const Call& call) {
  Card xyz = call.Handler();
  return Duel::IsTurnPlayer(xyz.GetControler().Opponent()) && purrely::Is(xyz);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_XMATERIAL | EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetCode(EVENT_PHASE + PHASE_STANDBY)
      .SetRange(LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(drcon)
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PURRELY}};
}

}  // namespace c21347668
