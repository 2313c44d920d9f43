// Firewall monster. Once per turn by name, if it is sent to the Graveyard as material for the Link
// Summon of a Cyberse monster: Special Summon another Firewall monster from the Deck; its player
// can Special Summon only Cyberse monsters for the rest of the turn. Once per turn by name, from
// the Graveyard, it can be banished in place of the destruction by an effect of face-up Firewall
// monsters its controller controls.
#include "card_script.h"

namespace c20455229 {

constexpr Passcode id = 20455229;

static bool cyberse(Card c) { return c.IsRace(RACE_CYBERSE); }

static bool spcon(const Call& call) {
  Card c = call.Handler();
  Card link = c.GetReasonCard();
  return c.IsLocation(LOCATION_GRAVE) && call.r == REASON_LINK && link && link.IsRace(RACE_CYBERSE);
}

static Query firewalls(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([call](Card m) {
    return m.IsSetCard(SET_FIREWALL) && m.IsMonster() && !m.IsCode(id) &&
           m.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, firewalls(call), PLAYER_0); }

static void spop(const Call& call) { step::SummonOne(call, firewalls(call)); }

static bool protects(Effect e, Card c) {
  return c.IsFaceup() && c.IsSetCard(SET_FIREWALL) && c.IsLocation(LOCATION_MZONE) &&
         c.IsControler(e.GetHandlerPlayer()) && c.IsReason(REASON_EFFECT) &&
         !c.IsReason(REASON_REPLACE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(
          Cost::AND({Cost::SummonOnly(id, cyberse, aux::Stringid(id, 1)),
                     aux::LizardCheckCost([](Card m) { return !m.IsOriginalRace(RACE_CYBERSE); })}))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  step::BanishFromGraveInstead(c, protects, {id, 1});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FIREWALL}};
}

}  // namespace c20455229
