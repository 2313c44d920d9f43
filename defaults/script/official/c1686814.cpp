// Must be Special Summoned (from your Extra Deck) by sending 1 Tuner and 1 non-Tuner monster with
// the same Level (5 or more) you control to the Graveyard, and cannot be Special Summoned by other
// ways. Once per turn, if you Set a card: you can Special Summon 1 "Power Tool" Synchro Monster, or
// 1 Level 7 or 8 Dragon Synchro Monster, from your Extra Deck. While you control another Synchro
// Monster, this card cannot be targeted for attacks or by card effects.
#include "card_script.h"

namespace c1686814 {

constexpr Passcode id = 1686814;

static bool matfilter(Card c) {
  return c.IsFaceup() && c.GetLevel() > 4 && c.IsAbleToGraveAsCost();
}

static bool valid_pair(Card tuner, Card partner, Card c, Player tp) {
  return tuner != partner && tuner.IsType(TYPE_TUNER) && !partner.IsType(TYPE_TUNER) &&
         partner.GetLevel() == tuner.GetLevel() &&
         Duel::GetLocationCountFromEx(tp, Group(tuner) + partner, c) > 0;
}

static Group materials(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(matfilter));
}

static Group tuners(const Call& call) {
  Group all = materials(call);
  return all.Filter([&](Card tuner) {
    return all.IsExists([&](Card partner) { return valid_pair(tuner, partner, call.c, call.tp); });
  });
}

static bool spcon(const Call& call) { return !tuners(call).empty(); }

static Group sptg(const Call& call) {
  Group tuner = aux::SelectUnselectGroup(call.tp, tuners(call),
                                         {.min = 1, .hint = HINTMSG_TOGRAVE, .cancelable = true});
  if (tuner.empty()) return tuner;
  Card first = tuner.GetFirst();
  Group partners = materials(call).Filter(
      [&](Card partner) { return valid_pair(first, partner, call.c, call.tp); });
  Group partner = aux::SelectUnselectGroup(call.tp, partners,
                                           {.min = 1, .hint = HINTMSG_TOGRAVE, .cancelable = true});
  if (partner.empty()) return partner;
  return tuner + partner;
}

static void spop(const Call&, const Group& pair) { Duel::SendtoGrave(pair, REASON_COST); }

static bool spcon2(const Call& call) {
  return call.eg.IsExists([&](Card c) { return c.IsControler(call.tp); });
}

static Query synchros(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([&call](Card c) {
    return c.IsType(TYPE_SYNCHRO) &&
           (c.IsSetCard(SET_POWER_TOOL) || (c.IsRace(RACE_DRAGON) && c.IsLevel({7, 8}))) &&
           Duel::GetLocationCountFromEx(call.tp, {}, c) > 0 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static bool sptg2(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(synchros(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
}

static void spop2(const Call& call) {
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, synchros(call));
  if (!picked.empty()) Duel::SpecialSummon(picked, call.tp);
}

static bool tgcon(Effect e) {
  Card c = e.GetHandler();
  return Duel::IsExistingMatchingCard(
      Own(c.GetControler(), LOCATION_MZONE).Except(c).Where(aux::FaceupFilter([](Card o) {
        return o.IsType(TYPE_SYNCHRO);
      })));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  PaidProcedure(c, LOCATION_EXTRA, Price{.payable = spcon, .pick = sptg, .pay = spop}).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SSET)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(spcon2)
      .SetTarget(sptg2)
      .SetOperation(spop2)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(tgcon)
      .SetValue(aux::imval1)
      .Register();
  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(tgcon)
      .SetValue(1)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_POWER_TOOL}};
}

}  // namespace c1686814
