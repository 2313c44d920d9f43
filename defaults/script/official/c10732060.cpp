// 1 WIND Machine Tuner + 1 or more non-Tuner monsters. If this card is Synchro Summoned: you can
// target 1 Level 7 or lower WIND non-Tuner Synchro Monster in your Graveyard; Special Summon it. If
// your opponent Special Summons a monster while this card is in your Graveyard and you control a
// Clear Wing monster: you can banish this card; all face-up monsters your opponent controls gain 5
// Levels. You can use each effect of this card's name once per turn.
#include "card_script.h"

namespace c10732060 {

constexpr Passcode id = 10732060;

static bool synchro_summoned(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static bool revived(Card c) {
  return c.IsType(TYPE_SYNCHRO) && !c.IsType(TYPE_TUNER) && c.IsAttribute(ATTRIBUTE_WIND) &&
         c.IsLevelBelow(7);
}

static bool lvcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return c.IsSummonPlayer(tp.Opponent()); });
}

static bool raised(Card c) { return c.IsFaceup() && c.HasLevel(); }

static bool lvtg(const Call& call) {
  Query theirs = Own(call.Opponent(), LOCATION_MZONE).Where(raised);
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(theirs) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
             return c.IsFaceup() && c.IsSetCard(SET_CLEAR_WING);
           }));
  }
  Group g = Duel::GetMatchingGroup(theirs);
  Duel::SetOperationInfo(CATEGORY_LVCHANGE,
                         {.cards = g, .count = g.size(), .player = call.tp, .param = 5});
  return true;
}

static void lvop(const Call& call) {
  for (Card tc : Duel::GetMatchingGroup(Own(call.Opponent(), LOCATION_MZONE).Where(raised))) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, 5, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(
      c, {.tuner = material::OfAttribute(ATTRIBUTE_WIND) & material::OfRace(RACE_MACHINE)});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(synchro_summoned)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revived)))
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(lvcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CLEAR_WING}};
}

}  // namespace c10732060
