// Tribute 1 other DARK monster: add a Level 4 LIGHT Warrior from the Deck to the hand, then send 1
// card from the hand to the Graveyard. Banish 1 LIGHT monster from your Graveyard, then target 1
// face-up monster you control: it gains 500 ATK until the end of the next turn. Each once per turn
// by name.
#include "card_script.h"

namespace c14882493 {

constexpr Passcode id = 14882493;

static bool is_dark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }

static Query warriors(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsLevel(4) && c.IsRace(RACE_WARRIOR) && c.IsAttribute(ATTRIBUTE_LIGHT) &&
           c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(warriors(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = 1, .player = call.tp, .param = 1});
  return true;
}

static void thop(const Call& call) {
  Card chosen = step::SelectOne(call.tp, HINTMSG_ATOHAND, warriors(call));
  if (!chosen) return;
  step::AddToHand(call.tp, chosen);
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT);
}

static Query faceup_monsters(Player tp) { return Own(tp, LOCATION_MZONE).Where(&Card::IsFaceup); }

static Query atkcost_cards(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([tp = call.tp](Card c) {
    return c.IsAttribute(ATTRIBUTE_LIGHT) && aux::SpElimFilter(c, {.faceup = true}) &&
           Duel::IsExistingTarget(faceup_monsters(tp).Except(c));
  });
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, faceup_monsters(call.tp));
}

static void atkop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    SingleEffect(call.Handler(), EFFECT_UPDATE_ATTACK)
        .SetValue(500)
        .SetReset(RESETS_STANDARD_PHASE_END, 2)
        .RegisterOn(tc);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_HANDES)
      .SetCountLimit(1, id)
      .SetCost(Cost::TributeOther(1, is_dark))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Banish(atkcost_cards))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14882493
