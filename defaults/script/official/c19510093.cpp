// Pendulum Effect: if you control a face-up Superheavy Samurai monster: you can add 1 Superheavy
// Samurai Soul monster from your Deck to your hand. You can use this effect of this card's name
// only once per turn. Monster Effect: if there are no Spells or Traps in your Graveyard: you can
// send 1 card of that name from your hand or Deck to the Graveyard; Special Summon this card from
// your hand. If this card in the Extra Deck was used as Synchro Material: you can place it in your
// Pendulum Zone. You can use each of these effects of this card's name once per turn.
#include "families/superheavy_samurai.h"

namespace c19510093 {

constexpr Passcode id = 19510093;
constexpr Passcode kPartner = 3117804;

static bool controls_samurai(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && superheavy_samurai::Is(c);
  }));
}

static bool soul(Card c) { return c.IsMonster() && c.IsSetCard(SET_SUPERHEAVY_SAMURAI_SOUL); }

static bool grave_clear(const Call& call) { return superheavy_samurai::GraveIsClear(call.tp); }

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Except(call.Handler()).Where([](Card c) {
    return c.IsCode(kPartner) && c.IsAbleToGrave();
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(partners(call)) && step::CanSummonSelf(call);
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, partners(call));
  if (!card || Duel::SendtoGrave(card, REASON_EFFECT) == 0 || !card.IsLocation(LOCATION_GRAVE) ||
      !step::HasRoom(call.tp)) {
    return;
  }
  step::SummonSelf(call);
}

static bool pzcon(const Call& call) {
  Card c = call.Handler();
  return (call.r & REASON_SYNCHRO) == REASON_SYNCHRO && c.IsLocation(LOCATION_EXTRA) &&
         c.IsFaceup();
}

static bool pztg(const Call& call) { return !call.IsProbe() || Duel::CheckPendulumZones(call.tp); }

static void pzop(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  if (Card c = step::RelatedSelf(call)) {
    Duel::MoveToField(c, call.tp, {.location = LOCATION_PZONE, .position = POS_FACEUP});
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, soul), action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .SetCondition(controls_samurai)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(grave_clear)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(pzcon)
      .SetTarget(pztg)
      .SetOperation(pzop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPartner},
          .listed_series = {SET_SUPERHEAVY_SAMURAI, SET_SUPERHEAVY_SAMURAI_SOUL}};
}

}  // namespace c19510093
