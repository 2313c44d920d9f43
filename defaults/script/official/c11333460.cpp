// You can Normal Summon this card without Tributing; its original ATK becomes 700. When drawn:
// reveal it; Special Summon it. If Normal or Special Summoned from the hand: draw 1 card, and for
// the rest of the turn Special Summon only LIGHT Xyz Monsters from the Extra Deck. In the turn you
// use that effect you cannot add cards from the Deck to the hand, except by drawing.
#include "card_script.h"

namespace c11333460 {

constexpr Passcode id = 11333460;

static void ntop(const Call& call) {
  ArrivalEffect(call.c, EFFECT_SET_BASE_ATTACK).SetValue(700).Register();
}

static bool drcon(Effect e) { return e.GetHandler().IsSummonLocation(LOCATION_HAND); }

static bool drcost(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
  step::LockPlayer(call, EFFECT_CANNOT_TO_HAND, aux::Stringid(id, 3), EFFECT_FLAG_OATH)
      .SetTarget([](Effect, Card c) { return c.IsLocation(LOCATION_DECK); });
  return true;
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  return step::Declare(call, CATEGORY_DRAW, Amount(call.tp, 1));
}

static bool splimit(Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !(c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsXyzMonster());
}

static void drop(const Call& call) {
  Duel::Draw(call.tp, 1, REASON_EFFECT);
  step::LockSpecialSummons(call, splimit, aux::Stringid(id, 4));
}

static void note_searches(const Call& call) {
  for (Card c : call.eg) {
    Player by = c.GetReasonPlayer();  // nobody, for a move by the rules
    if (c.IsPreviousLocation(LOCATION_DECK) && !c.IsReason(REASON_DRAW) && by.IsReal()) {
      Duel::RegisterFlagEffect(by, id, RESET_PHASE | PHASE_END);
    }
  }
}

static void initial_effect(Card c) {
  NoTributeProcedure(c).SetDescription(aux::Stringid(id, 1)).SetOperation(ntop).Register();

  OptionalTrigger(c, EVENT_DRAW)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfReveal)
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(drcon)
      .SetCost(drcost)
      .SetTarget(drtg)
      .SetOperation(drop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_TO_HAND).SetOperation(note_searches).RegisterFor(PLAYER_0); });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11333460
