// If every face-up monster you control is a Winged Beast: you can Special Summon this card and 1
// other Raidraptor card from your hand. If you control no monsters: you can target this card and 1
// other Level 4 or lower Raidraptor monster in your Graveyard; Special Summon them in Defense
// Position. You cannot Special Summon monsters, except DARK monsters, the turn you activate either
// effect. You can use only 1 effect of this card's name per turn, and only once that turn.
#include "families/raidraptor.h"

namespace c25191307 {

constexpr Passcode id = 25191307;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static bool spcon1(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  return monsters.FilterCount([](Card c) { return c.IsRace(RACE_WINGEDBEAST); }) == monsters.size();
}

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Except(call.Handler())
      .Where([summonable = step::Summonable(call)](Card c) {
        return raidraptor::Is(c) && summonable(c);
      });
}

static bool sptg1(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 2 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp) &&
           Duel::IsExistingMatchingCard(partners(call)) && !step::IsOneAtATime(call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = c, .count = 2, .player = call.tp, .param = LOCATION_HAND});
  return true;
}

static void spop1(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2 || step::IsOneAtATime(call.tp)) return;
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card partner = step::SelectOne(call.tp, HINTMSG_SPSUMMON, partners(call));
  if (partner) Duel::SpecialSummon(Group::FromCards({c, partner}), call.tp);
}

static bool spcon2(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Except(call.Handler())
      .Where([e = call.e, summonable = step::Summonable(call, kDefense)](Card c) {
        return raidraptor::IsMonster(c) && c.IsLevelBelow(4) && summonable(c) &&
               c.IsCanBeEffectTarget(e);
      });
}

static bool sptg2(const Call& call) {
  Card c = call.Handler();
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 2 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp, kDefense) && c.IsCanBeEffectTarget(call.e) &&
           Duel::IsExistingMatchingCard(revived(call)) && !step::IsOneAtATime(call.tp);
  }
  Group targets = step::Select(call.tp, HINTMSG_SPSUMMON, revived(call));
  targets.AddCard(c);
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = targets, .count = 2, .player = call.tp});
  return true;
}

static void spop2(const Call& call) {
  if (step::IsOneAtATime(call.tp)) return;
  Duel::SpecialSummon(Duel::GetTargetCards(call.e), call.tp, kDefense);
}

static void initial_effect(Card c) {
  Callback cost = Cost::SummonOnly(
      id, [](Card m) { return m.IsAttribute(ATTRIBUTE_DARK); }, aux::Stringid(id, 2));

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon1)
      .SetCost(cost)
      .SetTarget(sptg1)
      .SetOperation(spop1)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(spcon2)
      .SetCost(cost)
      .SetTarget(sptg2)
      .SetOperation(spop2)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RAIDRAPTOR}};
}

}  // namespace c25191307
