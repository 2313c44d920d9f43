// During the Main Phase: send Sinful Spoils cards from your hand and/or field to the Graveyard, 1
// for every 4 Levels of an Azamina Fusion Monster in your Extra Deck, and Special Summon that
// monster. (This is treated as a Fusion Summon.) You can banish this card from your Graveyard,
// then target 1 Azamina monster in your Graveyard; Special Summon it. You can only use 1 effect of
// this card's name per turn, and only once that turn.
#include "families/azamina.h"

namespace c20934683 {

constexpr Passcode id = 20934683;

static Query prices(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_ONFIELD).Where([](Card c) {
    return c.IsSetCard(SET_SINFUL_SPOILS) && c.IsAbleToGrave();
  });
}

static Query eligible(const Call& call, int bound) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA).Where([e, tp, bound](Card c) {
    return c.IsSetCard(SET_AZAMINA) && c.IsType(TYPE_FUSION) && c.IsLevelBetween(4, bound) &&
           !c.IsPublic() && Duel::GetLocationCountFromEx(tp, {}, c) > 0 &&
           c.CheckFusionMaterial() && c.IsCanBeSpecialSummoned(e, tp, {.type = SUMMON_TYPE_FUSION});
  });
}

static bool condition(const Call&) { return Duel::IsMainPhase(); }

static bool target(const Call& call) {
  int n = Duel::GetMatchingGroupCount(prices(call.tp));
  if (call.IsProbe()) return n > 0 && Duel::IsExistingMatchingCard(eligible(call, 4 * n + 3));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Player tp = call.tp;
  int n = Duel::GetMatchingGroupCount(prices(tp));
  if (n == 0) return;
  Card monster = step::SelectOne(tp, HINTMSG_SPSUMMON, eligible(call, 4 * n + 3));
  if (!monster) return;
  Duel::ConfirmCards(tp.Opponent(), monster);
  int k = monster.GetLevel() / 4;
  Group paid = step::Select(tp, HINTMSG_TOGRAVE, prices(tp), k, k);
  if (paid.empty()) return;
  Group facedown = paid.Filter([](Card c) { return c.IsOnField() && c.IsFacedown(); });
  if (!facedown.empty()) Duel::ConfirmCards(tp.Opponent(), facedown);
  if (Duel::SendtoGrave(paid, REASON_EFFECT) == 0 ||
      !Duel::GetOperatedGroup().IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); })) {
    return;
  }
  monster.SetMaterial(Group());
  Duel::BreakEffect();
  if (Duel::SpecialSummon(monster, tp, {.type = SUMMON_TYPE_FUSION, .position = POS_FACEUP}) > 0) {
    monster.CompleteProcedure();
  }
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_AZAMINA) && c.IsMonster();
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON,
                                revived(call).Where(step::Summonable(call)));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON | CATEGORY_FUSION_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_AZAMINA, SET_SINFUL_SPOILS}};
}

}  // namespace c20934683
