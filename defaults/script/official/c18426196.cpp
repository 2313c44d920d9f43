// During the Damage Step, when this card attacks, it loses 300 ATK. If this card is destroyed by
// your opponent and sent to your Graveyard: you can discard 1 card; target 1 Level 4 or lower
// Warrior monster in your Graveyard; add it to your hand.
#include "card_script.h"

namespace c18426196 {

constexpr Passcode id = 18426196;

static bool atkcon(Effect e) {
  Phase phase = Duel::GetCurrentPhase();
  // Back on the field after it left, it is a new card and no attacker, though the battle still
  // names it.
  return (phase == PHASE_DAMAGE || phase == PHASE_DAMAGE_CAL) &&
         step::BattlingAttacker() == e.GetHandler();
}

static bool thcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToGraveAsCost));
  }
  Duel::DiscardHand(call.tp, &Card::IsAbleToGraveAsCost, 1, 1, REASON_COST);
  return true;
}

static bool thfilter(Card c) {
  return c.IsRace(RACE_WARRIOR) && c.IsLevelBelow(4) && c.IsAbleToHand();
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::SendtoHand(tc, REASON_EFFECT);
  Duel::ConfirmCards(call.Opponent(), tc);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).SetCondition(atkcon).SetValue(-300).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(aux::dogcon)
      .SetCost(thcost)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                      Own(call.tp, LOCATION_GRAVE).Where(thfilter));
      })
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18426196
