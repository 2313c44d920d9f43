// Pendulum Effect: you can target 1 Dinomist or Dracoslayer card in your other Pendulum Zone;
// Special Summon it. Monster Effect: if this card is Tributed: you can add 1 face-up Dinomist or
// Dracoslayer Pendulum Monster from your Extra Deck to your hand, except one of this card's name.
// You can use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c28720123 {

constexpr Passcode id = 28720123;

static bool partner(Card c) { return c.IsSetCard({SET_DINOMIST, SET_DRACOSLAYER}); }

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_PZONE)
      .Where(partner)
      .Where(step::Summonable(call))
      .Except(call.Handler());
}

static bool sptg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, partners(call));
  if (call.IsProbe()) return step::HasRoom(call.tp) && step::CanTarget(call, partners(call));
  Group g = step::Target(call.tp, HINTMSG_SPSUMMON, partners(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = g, .count = 1, .player = call.tp, .param = LOCATION_PZONE});
  return true;
}

static bool thfilter(Card c) {
  return partner(c) && c.IsType(TYPE_PENDULUM) && !c.IsCode(id) && c.IsFaceup() && c.IsAbleToHand();
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, Own(call.tp, LOCATION_EXTRA).Where(thfilter));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_EXTRA).Where(thfilter));
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();

  OptionalTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DINOMIST, SET_DRACOSLAYER}};
}

}  // namespace c28720123
