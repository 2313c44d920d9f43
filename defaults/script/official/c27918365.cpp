// You can Special Summon this card from your hand in Defense Position to your zone a Link monster
// points to, once per turn this way. When a monster that was Special Summoned from the Extra Deck
// activates its effect on the field (Quick Effect): you can Tribute this card; negate the
// activation, and if you do, destroy that monster. If this Normal Summoned card is Tributed: you
// can add 1 World Legacy Spell/Trap from your Deck to your hand. You can use this effect of this
// card's name only once per turn.
#include "card_script.h"

namespace c27918365 {

constexpr Passcode id = 27918365;

static ProcedureValue spval(Effect, Card c) {
  return {SUMMON_TYPE_NONE, aux::GetMMZonesPointedTo(c.GetControler())};
}

static bool negcon(const Call& call) {
  LinkInfo link = Duel::GetChainInfo(call.ev);
  return link.triggering.location == LOCATION_MZONE &&
         link.triggering.summon_location == LOCATION_EXTRA &&
         !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && Duel::IsChainNegatable(call.ev);
}

static bool thcon(const Call& call) { return call.Handler().IsNormalSummoned(); }

static bool searched(Card c) { return c.IsSetCard(SET_WORLD_LEGACY) && c.IsSpellTrap(); }

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP_DEFENSE, Side::You)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue(spval)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::NegateAndDestroy())
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::SelfTribute)
      .Register();

  OptionalTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORLD_LEGACY}};
}

}  // namespace c27918365
