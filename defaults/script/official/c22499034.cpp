// You can Tribute Continuous cards you control to Tribute Summon this card face-up. If this card
// was Tribute Summoned, once per turn, when your opponent activates a card or effect: you can add 1
// True Draco King Continuous Spell from your Deck to your hand, or place it face-up in your Spell &
// Trap Zone.
#include "families/true_draco_king.h"

namespace c22499034 {

constexpr Passcode id = 22499034;

static bool continuous(Card c) { return c.IsType(TYPE_CONTINUOUS); }

static bool placeable(Card c, Player tp) {
  Effect activation = c.GetActivateEffect();
  return activation && activation.IsActivatable(tp, {.location = true, .target = true}) &&
         Duel::GetLocationCount(tp, LOCATION_SZONE) > 0;
}

static Query found(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return true_draco_king::Is(c) && c.IsContinuousSpell() &&
           (c.IsAbleToHand() || placeable(c, tp));
  });
}

static bool thcon(const Call& call) {
  return call.Handler().IsTributeSummoned() && call.rp != call.tp;
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, found(call.tp));
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 1), found(call.tp));
  if (!card) return;
  Player tp = call.tp;
  auto place = [call](Card spell) {
    Duel::MoveToField(spell, call.tp, {.to = call.tp, .location = LOCATION_SZONE});
    Effect activation = spell.GetActivateEffect();
    if (Callback cost = activation.GetCost()) {
      Call paid = call;
      paid.e = activation;
      paid.tp = spell.GetControler();
      paid.chk = 1;
      paid.chkc = {};
      cost(paid);
    }
  };
  aux::ToHandOrElse(card, tp,
                    {.possible = [tp](Card c) { return placeable(c, tp); },
                     .action = place,
                     .description = aux::Stringid(id, 2)});
}

static void initial_effect(Card c) {
  true_draco_king::AddContinuousTributes(c, continuous);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRUE_DRACO_KING}};
}

}  // namespace c22499034
