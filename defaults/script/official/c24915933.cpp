// 95515789 + 1 LIGHT or DARK monster. If this card is Fusion Summoned: you can send 1 LIGHT or DARK
// Level 6 or higher monster from your Deck or Extra Deck to the Graveyard. If your opponent's
// activated monster effect Special Summons a monster, while this card is in the Monster Zone or
// Graveyard: you can banish this card; Special Summon 1 Dogmatika monster from your Deck, or 1
// Despia monster from your Extra Deck. Each once per turn.
#include "families/branded.h"

namespace c24915933 {

constexpr Passcode id = 24915933;
constexpr Passcode kMaterial = 95515789;

static bool tgfilter(Card c) {
  return c.IsLevelAbove(6) && c.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK) && c.IsAbleToGrave();
}

static bool spfilter(Card c, const Call& call, const Group& leaving) {
  if (!c.IsCanBeSpecialSummoned(call.e, call.tp)) return false;
  if (c.IsLocation(LOCATION_DECK)) {
    return c.IsSetCard(SET_DOGMATIKA) && Duel::GetMZoneCount(call.tp, leaving) > 0;
  }
  return c.IsSetCard(SET_DESPIA) &&
         Duel::GetLocationCountFromEx(call.tp, leaving, c, {.user = call.tp}) > 0;
}

static Query summonable(const Call& call, const Group& leaving) {
  return Own(call.tp, LOCATION_DECK | LOCATION_EXTRA).Where([call, leaving](Card c) {
    return spfilter(c, call, leaving);
  });
}

static bool spcon(const Call& call) {
  if (!call.re || !call.re.IsActivated() || !call.re.IsMonsterEffect()) return false;
  LinkInfo link = Duel::GetChainInfo(call.ev);
  return link && link.triggering_player == call.Opponent();
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call, call.Handler()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call, {}));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kMaterial, material::OfAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK)});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return call.Handler().IsFusionSummoned(); })
      .SetTarget([](const Call& call) {
        Query cards = Own(call.tp, LOCATION_DECK | LOCATION_EXTRA).Where(tgfilter);
        if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
        Duel::SetOperationInfo(CATEGORY_TOGRAVE,
                               CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA));
        return true;
      })
      .SetOperation([](const Call& call) {
        Query cards = Own(call.tp, LOCATION_DECK | LOCATION_EXTRA).Where(tgfilter);
        Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, cards), REASON_EFFECT);
      })
      .Register();

  OptionalTrigger(c, LOCATION_MZONE | LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kMaterial},
          .listed_series = {SET_DOGMATIKA, SET_DESPIA}};
}

}  // namespace c24915933
