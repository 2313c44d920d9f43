// If you control another Six Samurai monster, except a card of this name, you can Special Summon
// this card from your hand (once per turn that way). If this card goes from the field to the
// Graveyard: you can add 1 Six Strike card from your Deck or Graveyard to your hand (once per
// turn). A Six Samurai Synchro Monster that used this card as material gains this effect (once per
// turn): monsters your opponent controls lose 500 ATK.
#include "families/six_samurai.h"

namespace c16968936 {

constexpr Passcode id = 16968936;

static Query fetched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_SIX_STRIKE) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, fetched(call));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, step::GraveGuarded(call, fetched(call)));
}

static bool matcon(const Call& call) {
  Card synchro = call.Handler().GetReasonCard();
  return (call.r & REASON_SYNCHRO) == REASON_SYNCHRO && synchro && six_samurai::Is(synchro);
}

static void matop(const Call& call) {
  Card c = call.Handler();
  Card synchro = c.GetReasonCard();
  Effect weaken = FieldEffect(synchro, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
                      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                      .SetValue(-500)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
  synchro.RegisterEffect(weaken, /*forced=*/true);
  if (!synchro.IsType(TYPE_EFFECT)) {
    Effect type = SingleEffect(c, EFFECT_ADD_TYPE)
                      .SetValue(TYPE_EFFECT)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
    synchro.RegisterEffect(type, /*forced=*/true);
  }
  synchro.RegisterFlagEffect(
      id, RESET_EVENT | RESETS_STANDARD,
      {.property = EFFECT_FLAG_CLIENT_HINT, .label = 0, .description = aux::Stringid(id, 2)});
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND,
                [](const Call& call) { return six_samurai::HasOtherByName(call.tp, id); })
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(
          [](const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); })
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1, {id, 2})
      .SetCondition(matcon)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SIX_SAMURAI, SET_SIX_STRIKE}};
}

}  // namespace c16968936
