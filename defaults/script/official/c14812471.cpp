// 1 Level 4 or lower Cyberse monster. If this card is Link Summoned: you can add 1 copy of the
// Salamangreat Field Spell from your Deck to your hand. You can only use this effect of this card's
// name once per turn. If a face-up Salamangreat card you control would be destroyed by battle or
// card effect, you can banish this card from your Graveyard instead. You can only use this effect
// of this card's name once per turn.
#include "families/salamangreat.h"

namespace c14812471 {

constexpr Passcode id = 14812471;

static bool material(Card c, const AsMaterial& as) {
  return c.IsLevelBelow(4) && c.IsRace(RACE_CYBERSE, as);
}

static bool thcon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static bool sanctuary(Card c) { return c.IsCode(CARD_SALAMANGREAT_SANCTUARY); }

static bool protects(Effect e, Card c) {
  return c.IsFaceup() && c.IsOnField() && c.IsControler(e.GetHandler().GetControler()) &&
         salamangreat::Is(c) && !c.IsReason(REASON_REPLACE) &&
         c.IsReason(REASON_EFFECT | REASON_BATTLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material, .min = 1, .max = 1});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, sanctuary), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();

  step::BanishFromGraveInstead(c, protects, {id, 1});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_SALAMANGREAT_SANCTUARY},
          .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c14812471
