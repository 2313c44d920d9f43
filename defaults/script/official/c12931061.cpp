// When this card is activated: you can add 1 U.A. or F.A. monster from your Deck, or 1 of the
// named Field Spell from your Graveyard, to your hand. You can only activate 1 card of this name
// per turn. You can reveal 1 Field Spell in your hand and pay 1000 LP; this turn, you can Normal
// Summon 1 U.A. or F.A. monster in addition to your Normal Summon. You can only use this effect
// once per turn.
#include "families/ua.h"

namespace c12931061 {

constexpr Passcode id = 12931061;
constexpr Passcode kStadium = 19814508;

static bool ua_or_fa(Card c) { return c.IsSetCard({SET_UA, SET_FA}); }

static Query added(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    if (!c.IsAbleToHand()) return false;
    return c.IsLocation(LOCATION_DECK) ? c.IsMonster() && ua_or_fa(c) : c.IsCode(kStadium);
  }));
}

static bool target(const Call& call) {
  if (!call.IsProbe()) {
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND,
                                   CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  }
  return true;
}

static void activate(const Call& call) {
  Card card = step::OfferFollowUp(call.tp, aux::Stringid(id, 1), HINTMSG_ATOHAND, added(call));
  if (card) step::AddToHand(call.tp, card);
}

static bool sumcon(const Call& call) {
  return Duel::IsPlayerCanSummon(call.tp) && Duel::IsPlayerCanAdditionalSummon(call.tp);
}

static Query field_spells(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return c.IsFieldSpell() && !c.IsPublic();
  });
}

static bool sumcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::CheckLPCost(call.tp, 1000) && !Duel::HasFlagEffect(call.tp, id) &&
           Duel::IsExistingMatchingCard(field_spells(call));
  }
  Card shown = step::SelectOne(call.tp, HINTMSG_CONFIRM, field_spells(call));
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::PayLPCost(call.tp, 1000);
  Duel::ShuffleHand(call.tp);
  return true;
}

static bool sumtg(const Call& call) { return !call.IsProbe() || Duel::IsPlayerCanSummon(call.tp); }

static void sumop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 3))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(ua_or_fa))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(sumcon)
      .SetCost(sumcost)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kStadium},
          .listed_series = {SET_FA, SET_UA}};
}

}  // namespace c12931061
