// If this card is Normal or Special Summoned while a face-up Synchro Monster is on the field: you
// can target 1 Field Spell in your Graveyard; add it to your hand. If this card you control is
// destroyed by battle or by the opponent's card effect: you can Special Summon 1 Level 4 or lower
// Beast monster, except one of this card's name, from your Deck or Graveyard. You can only use each
// effect once per turn.
#include "card_script.h"

namespace c17170970 {

constexpr Passcode id = 17170970;

static bool thcon(Effect) {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) { return c.IsType(TYPE_SYNCHRO); })));
}

static bool thfilter(Card c) { return c.IsSpell() && c.IsType(TYPE_FIELD) && c.IsAbleToHand(); }

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) &&
         (c.IsReason(REASON_BATTLE) || (c.IsReason(REASON_EFFECT) && call.rp == call.Opponent())) &&
         c.IsPreviousControler(call.tp);
}

static Query beasts(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsLevelBelow(4) && c.IsRace(RACE_BEAST) && !c.IsCode(id) &&
           c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, beasts(call)); }

static void spop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Card beast = step::SelectOne(call.tp, HINTMSG_SPSUMMON, beasts(call));
  if (beast) Duel::SpecialSummon(beast, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(thcon)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c17170970
