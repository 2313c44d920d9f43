// During the turn you activate this card: you can send 1 Lunalight monster from your Deck to the
// Graveyard. You can use this effect of this card's name only once per turn.
// If you Fusion Summon a Lunalight monster: you can add 1 of the listed Fusion Spell from your
// Graveyard or among your face-up banished cards to your hand, then you can discard 1 card, and
// if you do, once this turn, when you Fusion Summon a Lunalight Fusion Monster, you can also
// banish monsters from your Graveyard as material. You can use this effect of this card's name
// only once per turn.
#include "families/lunalight.h"

namespace c2344618 {

constexpr Passcode id = 2344618;

static bool actcost(const Call& call) {
  if (call.IsProbe()) return true;
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.property = EFFECT_FLAG_OATH});
  return true;
}

static bool tgcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool thcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return lunalight::Is(c) && c.IsFusionSummoned() && c.IsSummonPlayer(tp) && c.IsFaceup();
  });
}

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && lunalight::IsPolymerization(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(recovered(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND,
                         CardsFrom(1, PLAYER_0, LOCATION_GRAVE | LOCATION_REMOVED));
  Duel::SetPossibleOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  return true;
}

static bool grants(Effect e, Card fusion) {
  return fusion && lunalight::Is(fusion) && fusion.IsControler(e.GetHandlerPlayer());
}

static void thop(const Call& call) {
  Card spell = step::SelectOne(call.tp, HINTMSG_ATOHAND, step::GraveGuarded(call, recovered(call)));
  if (!spell) return;
  Duel::HintSelection(spell);
  if (Duel::SendtoHand(spell, REASON_EFFECT) == 0) return;
  Duel::ShuffleHand(call.tp);
  if (!Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where([](Card c) {
        return c.IsDiscardable(REASON_EFFECT);
      })) ||
      !step::AskFollowUp(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  if (Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD) == 0) return;
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 3));
  FieldEffect(call.Handler(), EFFECT_EXTRA_FUSION_MATERIAL)
      .SetTargetRange(LOCATION_GRAVE, LOCATION_NONE)
      .SetCountLimit(1)
      .SetTarget([](Effect, Card c) { return c.IsMonster() && c.IsAbleToRemove(); })
      .SetOperation(Fusion::BanishMaterial)
      .SetValue(grants)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCost(actcost).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, lunalight::IsMonster),
                                action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .SetCondition(tgcon)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_POLYMERIZATION},
          .listed_series = {SET_LUNALIGHT}};
}

}  // namespace c2344618
