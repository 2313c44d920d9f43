// Spirit. Cannot be Normal or Special Summoned. When the opponent targets this face-down card: you
// can change it to face-up Defense Position; draw 1 card. When flipped face-up: banish all other
// cards on the field.
#include "card_script.h"

namespace c20073910 {

constexpr Passcode id = 20073910;

static bool drcon(const Call& call) {
  Card c = call.Handler();
  return call.rp == call.Opponent() && call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET) &&
         c.IsFacedown() && Duel::GetChainInfo(call.ev).target_cards.IsContains(c);
}

static Group all_but(Card spared) {
  return Duel::GetMatchingGroup(Both(LOCATION_ONFIELD).Where(&Card::IsAbleToRemove).Except(spared));
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_REMOVE, TheCards(all_but(call.Handler()), call.tp));
}

static void rmop(const Call& call) {
  Duel::Remove(all_but(step::RelatedSelf(call)), POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.AddCannotBeNormalSummoned();
  c.AddCannotBeSpecialSummoned();
  Spirit::AddProcedure(c, EVENT_FLIP);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(drcon)
      .SetCost(Cost::SelfChangePosition(POS_FACEUP_DEFENSE))
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .AddProperty(EFFECT_FLAG_SET_AVAILABLE)
      .Register();

  ForcedTrigger(c, EVENT_FLIP)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20073910
