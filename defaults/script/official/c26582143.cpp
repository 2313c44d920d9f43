// At the end of the Battle Phase, if this card battled: you can shuffle it into the Deck; Special
// Summon 1 "Gladiator Beast" monster from your Deck, except one of this card's name. You can
// reveal this card and 1 other "Gladiator Beast" monster in your hand; Special Summon both. You
// can only use this effect once per turn. If this card is Special Summoned by the effect of a
// "Gladiator Beast" monster: you can add 1 "Gladiator" Spell or Trap from your Deck to your hand;
// once per turn.
#include "families/gladiator.h"

namespace c26582143 {

constexpr Passcode id = 26582143;
constexpr int kPair = 100;

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([call](Card c) {
    return c.IsSetCard(SET_GLADIATOR_BEAST) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp, gladiator::BeastSummonOptions(kPair));
  });
}

static void keep_partner(const Call& call, Card partner) { call.e.SetLabelObject(partner); }

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe())
    return !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
           Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 2 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp, gladiator::BeastSummonOptions(kPair));
  Group both = Group::FromCards({c, call.e.GetLabelObject<Card>()});
  Duel::SetTargetCard(both);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, TheCards(both, call.tp));
}

static void spop(const Call& call) {
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) ||
      Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2)
    return;
  Group both = Duel::GetTargetCards(call.e);
  if (both.size() != 2) return;
  for (Card card : both)
    if (!card.IsCanBeSpecialSummoned(call.e, call.tp, gladiator::BeastSummonOptions(kPair))) return;
  if (Duel::SpecialSummon(both, call.tp, {.type = gladiator::BeastSummon(kPair), .to = call.tp}) ==
      2)
    for (Card card : both) gladiator::Mark(card, 1);
}

static bool thfilter(Card c) { return c.IsSetCard(SET_GLADIATOR) && c.IsSpellTrap(); }

static void initial_effect(Card c) {
  gladiator::AddRotation(c, id,
                         {.description = aux::Stringid(id, 0),
                          .replacement = SET_GLADIATOR_BEAST,
                          .value = 100,
                          .counts_own_zone = true,
                          .mark_reset_count = 1});

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::RevealWithSelf(partners, keep_partner))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::gbspcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GLADIATOR_BEAST, SET_GLADIATOR}};
}

}  // namespace c26582143
