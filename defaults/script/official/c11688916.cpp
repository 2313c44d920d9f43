// Pendulum Effect: if you Pendulum Summon: you can target 1 Solfachord card in your Pendulum Zone;
// return it to the hand.
// Monster Effect: while your Pendulum Zones hold 2 Solfachord cards, one with an even and one with
// an odd scale, the activated effects of your Solfachord cards cannot be negated. If this card is
// Normal or Special Summoned: you can add 1 Solfachord card of another name from your Deck to your
// hand. If you Link Summon a Solfachord monster: you can add 1 face-up Solfachord card from your
// Graveyard or Extra Deck to your hand. You can only use each of these effects of this card's name
// once per turn.
#include "families/solfachord.h"

namespace c11688916 {

constexpr Passcode id = 11688916;

static bool pendulum_summoned(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsSummonPlayer(tp) && c.IsPendulumSummoned(); });
}

static bool rthfilter(Card c) { return solfachord::Is(c) && c.IsAbleToHand(); }

static bool rthtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND,
                                Own(call.tp, LOCATION_PZONE).Where(rthfilter), 1, 1, call.tp);
}

static bool mixed_scales(Effect e) {
  Group scales = Duel::GetMatchingGroup(
      Own(e.GetHandler().GetControler(), LOCATION_PZONE).Where(solfachord::Is));
  if (scales.size() < 2) return false;
  return (scales[0].GetScale() + scales[1].GetScale()) % 2 == 1;
}

static bool unnegatable(Effect e, int link) {
  return Chain::IsTriggeringPlayer(link, e.GetHandler().GetControler()) &&
         Chain::IsSetcode(link, SET_SOLFACHORD);
}

static bool linkcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return solfachord::Is(c) && c.IsMonster() && c.IsLinkSummoned() && c.IsSummonPlayer(tp);
  });
}

static bool recovered(Card c) { return c.IsFaceup() && solfachord::Is(c); }

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  OptionalTrigger(c, LOCATION_PZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(pendulum_summoned)
      .SetTarget(rthtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_DISEFFECT)
      .SetCondition(mixed_scales)
      .SetValue(unnegatable)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return solfachord::Is(t) && !t.IsCode(id); })))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(linkcon)
      .Does(action::Search(
          [](const Call& call) {
            return step::GraveGuarded(
                call, Own(call.tp, LOCATION_GRAVE | LOCATION_EXTRA).Where(recovered));
          },
          action::Chosen::kForNoPlayer))
      .SetCategory(CATEGORY_TOHAND)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SOLFACHORD}};
}

}  // namespace c11688916
