// Return 1 face-up Synchro monster you control to the Extra Deck; Special Summon 4 Flower Cardian
// monsters from your Graveyard, then draw 1 card and show it. If it is a Flower Cardian monster,
// you can Special Summon it, ignoring its summoning conditions; otherwise destroy all monsters you
// control and halve your Life Points. If this card is sent to the Graveyard by the effect of a
// Flower Cardian monster: during the End Phase of this turn, you can add 1 Spell or Trap from your
// Graveyard to your hand.
#include "families/flower_cardian.h"

namespace c16780318 {

constexpr Passcode id = 16780318;

static Query synchros(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([tp](Card m) {
    int ft = Duel::GetLocationCount(tp, LOCATION_MZONE);
    return m.IsFaceup() && m.IsType(TYPE_SYNCHRO) && m.IsAbleToHand() &&
           ((m.GetSequence() < 5 && ft > 2) || ft > 3);
  });
}

static Filter summonable(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    return flower_cardian::IsMember(c) && c.IsCanBeSpecialSummoned(e, tp);
  };
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(synchros(call.tp)) && !step::IsOneAtATime(call.tp) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(summonable(call)), 4) &&
           Duel::IsPlayerCanDraw(call.tp, 1);
  }
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(4, call.tp, LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Player tp = call.tp;
  Card synchro = step::SelectOne(tp, HINTMSG_RTOHAND, synchros(tp));
  if (!synchro || Duel::SendtoHand(synchro, REASON_EFFECT) == 0) return;
  if (!synchro.IsLocation(LOCATION_EXTRA)) return;
  if (Duel::GetLocationCount(tp, LOCATION_MZONE) < 4 || step::IsOneAtATime(tp)) return;
  Group revived =
      step::Select(tp, HINTMSG_SPSUMMON,
                   Own(tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter(summonable(call))), 4);
  if (revived.empty() || Duel::SpecialSummon(revived, tp) == 0) return;
  Duel::BreakEffect();
  if (Duel::Draw(tp, 1, REASON_EFFECT) == 0) return;
  Card drawn = Duel::GetOperatedGroup().GetFirst();
  Duel::ConfirmCards(call.Opponent(), drawn);
  if (flower_cardian::IsMonster(drawn)) {
    if (step::HasRoom(tp) && Duel::SelectYesNo(tp, aux::Stringid(id, 1)))
      Duel::SpecialSummon(drawn, tp, {.ignore_conditions = true});
    return;
  }
  Duel::Destroy(Duel::GetFieldGroup(tp, LOCATION_MZONE), REASON_EFFECT);
  if (!Duel::GetOperatedGroup().empty()) Duel::SetLP(tp, Half(Duel::GetLP(tp)));
}

static bool sent_by_a_cardian(const Call& call) {
  return call.re && call.Handler().IsReason(REASON_EFFECT) &&
         flower_cardian::IsMonster(call.re.GetHandler());
}

static Query spell_traps(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSpellTrap() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, spell_traps(call));
}

static void thop(const Call& call) { step::AddToHand(call.tp, spell_traps(call)); }

static void grant_return(const Call& call) {
  OptionalTrigger(call.Handler(), LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DRAW | CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(sent_by_a_cardian)
      .SetOperation(grant_return)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FLOWER_CARDIAN}};
}

}  // namespace c16780318
