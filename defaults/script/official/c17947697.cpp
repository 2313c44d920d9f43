// You can send this card from your hand or field to the Graveyard: place 1 card of passcode
// 62089826 from your hand, Deck or Graveyard face-up in your Spell & Trap Zone. If you Special
// Summon Blue-Eyes White Dragon while this card is in your Graveyard: you can Special Summon this
// card. When this card becomes the target of an effect or is chosen as an attack target: you can
// Special Summon 1 Blue-Eyes White Dragon or 1 Level 1 LIGHT Tuner from your Graveyard. Each effect
// once per turn; the last two share that count.
#include "families/blue_eyes.h"

namespace c17947697 {

constexpr Passcode id = 17947697;
constexpr Passcode kPlaced = 62089826;

static Query placeable(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where([tp = call.tp](Card c) {
    return c.IsCode(kPlaced) && !c.IsForbidden() && c.CheckUniqueOnField(tp);
  });
}

static bool pltg(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
         Duel::IsExistingMatchingCard(placeable(call));
}

static void plop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card card =
      step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable(call).Where(aux::NecroValleyFilter()));
  if (card) Duel::MoveToField(card, call.tp, {.to = call.tp, .location = LOCATION_SZONE});
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && blue_eyes::IsWhiteDragon(c) && c.IsSummonPlayer(tp);
  });
}

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) {
        return blue_eyes::IsWhiteDragon(c) ||
               (c.IsLevel(1) && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsType(TYPE_TUNER));
      })
      .Where(step::Summonable(call));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .Register();

  Effect targeted =
      Quick(c, LOCATION_MZONE, EVENT_BECOME_TARGET)
          .SetDescription(aux::Stringid(id, 2))
          .SetCountLimit(1, {id, 2})
          .SetCondition([](const Call& call) { return call.eg.IsContains(call.Handler()); })
          .Does(action::Summon(revivable))
          .Register();
  targeted.Clone().SetCode(EVENT_BE_BATTLE_TARGET).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPlaced, CARD_BLUEEYES_W_DRAGON}};
}

}  // namespace c17947697
