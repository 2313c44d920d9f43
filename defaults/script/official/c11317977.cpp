// You can discard this card; activate 1 of these effects:
// - Add 1 Lunalight monster, except this card's name, from your Graveyard to your hand.
// - Add 1 of the listed Fusion Spell from your Deck to your hand.
// If this card is sent to the Graveyard as Fusion Material: you can add 1 Lunalight monster, except
// this card's name, from your Graveyard, or a face-up Lunalight Pendulum Monster from your Extra
// Deck, to your hand.
#include "families/lunalight.h"

namespace c11317977 {

constexpr Passcode id = 11317977;

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return lunalight::IsMonster(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static Query fusion_spells(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return lunalight::IsPolymerization(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  bool recover = Duel::IsExistingMatchingCard(recovered(call));
  bool search = Duel::IsExistingMatchingCard(fusion_spells(call));
  if (call.IsProbe()) return recover || search;
  int choice = Duel::SelectEffect(
      call.tp, {{recover, aux::Stringid(id, 2)}, {search, aux::Stringid(id, 3)}});
  call.e.SetLabel(choice);
  if (choice == 1) {
    call.e.SetCategory(CATEGORY_TOHAND);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  } else {
    call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  }
  return true;
}

static void thop(const Call& call) {
  if (call.e.GetLabel() == 1) {
    step::AddToHand(call.tp, recovered(call));
  } else if (call.e.GetLabel() == 2) {
    step::AddToHand(call.tp, fusion_spells(call));
  }
}

static bool matcon(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && call.r == REASON_FUSION;
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA | LOCATION_GRAVE).Where([](Card c) {
    return lunalight::IsMonster(c) && !c.IsCode(id) && c.IsAbleToHand() &&
           ((c.IsLocation(LOCATION_EXTRA) && c.IsFaceup() && c.IsType(TYPE_PENDULUM)) ||
            c.IsLocation(LOCATION_GRAVE));
  });
}

static bool mattg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, returned(call), PLAYER_0);
}

static void matop(const Call& call) {
  step::AddToHand(call.tp, step::GraveGuarded(call, returned(call)));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfDiscard)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(matcon)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_POLYMERIZATION, id},
          .listed_series = {SET_LUNALIGHT}};
}

}  // namespace c11317977
