// Pendulum effect, while it is your only card in the Pendulum Zones: you can destroy this card,
// and if you do, Special Summon 1 face-up Mythical Beast Pendulum monster from your Extra Deck,
// except 27354732. You can use this effect of this card's name only once per turn. Monster
// effects: each time a Spell Card resolves, place 2 Spell Counters on this card. Once per turn,
// when your opponent activates a monster effect: you can remove 2 Spell Counters from your field;
// negate the activation, and if you do, destroy that card.
#include "families/mythical_beast.h"

namespace c27354732 {

constexpr Passcode id = 27354732;

static Query summoned(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA).Where([tp, summonable = step::Summonable(call)](Card c) {
    return mythical_beast::IsPendulum(c) && !c.IsCode(id) &&
           mythical_beast::HasZoneFromExtra(tp, c) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsDestructable() && Duel::IsExistingMatchingCard(summoned(call));
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Destroy(c, REASON_EFFECT) == 0) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && Duel::IsChainNegatable(call.ev);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  c.EnableCounterPermit(COUNTER_SPELL);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(mythical_beast::AloneInPendulumZones)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  mythical_beast::AddSpellCounterAccrual(c, 2);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::NegateAndDestroy())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetCost(mythical_beast::PayCounters(2))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MYTHICAL_BEAST},
          .counter_place_list = {COUNTER_SPELL}};
}

}  // namespace c27354732
