// 1 Tuner + 1 or more non-Tuner Gusto monsters. If this card is Synchro Summoned: you can target 1
// Gusto card in your Graveyard; add it to your hand. Battle damage you would take from battles
// involving your Gusto monsters is dealt to your opponent instead. Cannot be destroyed by battle.
#include "card_script.h"
#include "families/gusto.h"

namespace c29552709 {

constexpr Passcode id = 29552709;

static bool thcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static bool thtg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where(gusto::IsMember).Where(&Card::IsAbleToHand);
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, cards);
}

static bool reflected(Effect, Card c) { return gusto::IsMember(c); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfArchetype(SET_GUSTO))});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_REFLECT_BATTLE_DAMAGE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(reflected)
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GUSTO}}; }

}  // namespace c29552709
