// While this card is in the Monster Zone, neither it nor the monster it battles can be destroyed by
// that battle. You can reveal this card in your hand; Fusion Summon 1 Hecahands Fusion monster
// from your Extra Deck, using this card as material. If an Illusion Fusion monster is sent to your
// Graveyard while this card is there: you can add this card to your hand. Each effect of this
// card's name once per turn.
#include "families/hecahands.h"

namespace c18321034 {

constexpr Passcode id = 18321034;

static const Fusion::Options& fusion_options() {
  static const Fusion::Options options = {.fusfilter = hecahands::Is, .with_handler = true};
  return options;
}

static bool thcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsRace(RACE_ILLUSION) && c.IsFusionMonster() && c.IsControler(tp);
  });
}

static void initial_effect(Card c) {
  hecahands::AddBattleRule(c);

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::SelfReveal)
      .Does(Fusion::Summon(fusion_options()))
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::ReturnSelfToHand())
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HECAHANDS}};
}

}  // namespace c18321034
