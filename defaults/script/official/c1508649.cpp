// 2 Altergeist monsters. Gains ATK equal to the original ATK of the face-up Altergeist monsters it
// points to. When a Spell or Trap card or effect is activated: you can Tribute 1 Altergeist monster
// this card points to; negate the activation, and if you do, destroy that card. If this card is
// sent from the field to the Graveyard: you can add 1 Altergeist card from your Deck to your hand.
// You can use this effect only once per turn.
#include "families/altergeist.h"

namespace c1508649 {

constexpr Passcode id = 1508649;

static int atkval(Effect, Card c) {
  int total = 0;
  for (Card linked : c.GetLinkedGroup()) {
    if (altergeist::IsFaceup(linked) && linked.GetBaseAttack() >= 0) {
      total += linked.GetBaseAttack();
    }
  }
  return total;
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.re.IsSpellTrapEffect() &&
         Duel::IsChainNegatable(call.ev);
}

static bool negcost(const Call& call) {
  Group linked = call.Handler().GetLinkedGroup();
  TributeOptions tributes = {.filter = [linked](Card m) {
    return linked.IsContains(m) && altergeist::IsMember(m) && !m.IsStatus(STATUS_BATTLE_DESTROYED);
  }};
  return aux::PayWithTributes(call, tributes);
}

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_ALTERGEIST), .min = 2, .max = 2});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(negcost)
      .Does(action::NegateAndDestroy())
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(
          action::Search(Yours(LOCATION_DECK, altergeist::IsMember), action::Chosen::kForNoPlayer))
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ALTERGEIST}};
}

}  // namespace c1508649
