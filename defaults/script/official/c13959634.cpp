// Cannot be Special Summoned except by its own procedure: from your hand, while exactly 5 WATER
// cards are in your Graveyard. Once per turn by name, when it is Special Summoned: discard 2 random
// cards from your opponent's hand. If this face-up card leaves the field: its controller skips the
// Battle Phase of their next turn.
#include "card_script.h"

namespace c13959634 {

constexpr Passcode id = 13959634;

static bool spcon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  return step::HasRoom(tp) && Duel::GetMatchingGroupCount(Own(tp, LOCATION_GRAVE).Where([](Card w) {
                                return w.IsAttribute(ATTRIBUTE_WATER);
                              })) == 5;
}

static bool hdtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_HANDES, CardsFrom(2, call.Opponent(), LOCATION_HAND));
  return true;
}

static void hdop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.tp, 2), REASON_EFFECT | REASON_DISCARD);
}

static bool in_a_later_turn(Effect e) { return Duel::GetTurnCount() != e.GetLabel(); }

static void skipop(const Call& call) {
  Card c = call.Handler();
  if (c.IsFacedown()) return;
  Player controller = c.GetControler();
  constexpr ResetFlags kReset = RESET_PHASE | PHASE_END | RESET_SELF_TURN;
  Effect skip = PlayerEffect(c, EFFECT_SKIP_BP, Side::You);
  if (Duel::IsTurnPlayer(controller)) {
    skip.SetLabel(Duel::GetTurnCount()).SetCondition(in_a_later_turn).SetReset(kReset, 2);
  } else {
    skip.SetReset(kReset, 1);
  }
  skip.RegisterFor(controller);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  SummonProcedure(c, LOCATION_HAND).SetCondition(spcon).Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCountLimit(1, id)
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();

  Watcher(c, EVENT_LEAVE_FIELD_P)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CANNOT_NEGATE)
      .SetOperation(skipop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13959634
