// While this card is in the Monster Zone, you cannot Special Summon from the Extra Deck, except
// Fusion Monsters. During either player's Main Phase: you can Fusion Summon 1 Artmage Fusion
// Monster or 53589300, using this card as one of the materials. If this card is sent from the hand
// or field to the Graveyard: you can add 1 Artmage Spell or Trap from your Deck to your hand, whose
// name is not in your Graveyard. Each once per turn.
#include "families/artmage.h"

namespace c23829452 {

constexpr Passcode id = 23829452;
constexpr Passcode kPartner = 53589300;

static bool fusionfilter(Card c) { return artmage::IsMember(c) || c.IsCode(kPartner); }

static const Fusion::Options& fusion_options() {
  static const Fusion::Options options = {.fusfilter = fusionfilter, .with_handler = true};
  return options;
}

static bool outside_fusion(Effect, Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !c.IsType(TYPE_FUSION);
}

static bool spcon(const Call&) { return Duel::IsMainPhase(); }

static bool thcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND | LOCATION_ONFIELD);
}

static Query searchable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return artmage::IsMember(c) && c.IsSpellTrap() && c.IsAbleToHand() &&
           !Duel::IsExistingMatchingCard(Own(tp, LOCATION_GRAVE).Where([c](Card in_grave) {
             return in_grave.IsCode(c.GetCode());
           }));
  });
}

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(outside_fusion)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(Fusion::Summon(fusion_options()))
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetTarget([](const Call& call) {
        return step::FindOrDeclare(call, CATEGORY_TOHAND, searchable(call.tp), PLAYER_0);
      })
      .SetOperation([](const Call& call) { step::AddToHand(call.tp, searchable(call.tp)); })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPartner},
          .listed_series = {SET_ARTMAGE}};
}

}  // namespace c23829452
