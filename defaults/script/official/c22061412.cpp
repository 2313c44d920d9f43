// 1 Elemental HERO monster + 1 LIGHT monster
// Must be Fusion Summoned. Gains 300 ATK for each of your banished Elemental HERO cards. If this
// card is sent from the field to the Graveyard: you can target up to 2 of your banished Elemental
// HERO monsters; add them to your hand.
#include "families/hero.h"

namespace c22061412 {

constexpr Passcode id = 22061412;

static bool is_elemental_hero(Card c) { return c.IsSetCard(SET_ELEMENTAL_HERO); }

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool thfilter(Card c) {
  return c.IsFaceup() && is_elemental_hero(c) && c.IsMonster() && c.IsAbleToHand();
}

static bool thtg(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where(thfilter);
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, banished, 1, 2);
}

static int atkval(Effect, Card c) {
  return 300 *
         Duel::GetMatchingGroupCount(
             Own(c.GetControler(), LOCATION_REMOVED).Where(aux::FaceupFilter(is_elemental_hero)));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  hero::AddElementalHeroAndAttributeProc(c, ATTRIBUTE_LIGHT);

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  c.AddMustBeFusionSummoned();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ELEMENTAL_HERO},
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO}};
}

}  // namespace c22061412
