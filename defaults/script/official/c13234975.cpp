// Fusion Summon 1 Insect Fusion Monster from your Extra Deck, using monsters from your hand or
// field as material. You can banish 2 Insect monsters from your Graveyard, except the turn this
// card was sent there; add this card from your Graveyard to your hand. You can use this effect of
// this card's name only once per turn.
#include "families/beetrooper.h"

namespace c13234975 {

constexpr Passcode id = 13234975;

static bool fusfilter(Card c) { return c.IsRace(RACE_INSECT); }

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SendtoHand(c, REASON_EFFECT) > 0) Duel::ConfirmCards(call.Opponent(), c);
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, {.fusfilter = fusfilter}).Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCondition(aux::exccon)
      .SetCost(beetrooper::BanishInsects(2))
      .Does(action::ReturnSelfToHand())
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13234975
