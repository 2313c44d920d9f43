// Special Summon 1 Nouvelles Pendulum Monster and 1 Patissciel Pendulum Monster from your hand,
// Deck or Extra Deck, 1 to your field and the other to your opponent's field. For the rest of this
// turn, you cannot use monsters as material for a Fusion, Synchro, Xyz or Link Summon, except
// Nouvelles and Patissciel monsters. You can banish this card from your Graveyard, then target 1
// face-up monster on the field; it gains 200 ATK for each Recipe card in the Graveyards. You can
// only use each effect of this card's name once per turn.
#include "families/nouvelles.h"

namespace c14283055 {

constexpr Passcode id = 14283055;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK | LOCATION_EXTRA;

static bool IsPendulumOf(Card c, Archetype set) {
  return c.IsType(TYPE_PENDULUM) && c.IsSetCard(set);
}

static Group candidates(const Call& call, Archetype set) {
  return Duel::GetMatchingGroup(
      Own(call.tp, kPlaces).Where([set](Card c) { return IsPendulumOf(c, set); }));
}

static bool FitsOwnField(const Call& call, Card c) {
  if (!c.IsCanBeSpecialSummoned(call.e, call.tp)) return false;
  return c.IsLocation(LOCATION_EXTRA) ? Duel::GetLocationCountFromEx(call.tp, {}, c) > 0
                                      : Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
}

static bool FitsTheirField(const Call& call, Card c) {
  Player opp = call.Opponent();
  if (!c.IsCanBeSpecialSummoned(call.e, call.tp, {.to = opp, .position = POS_FACEUP})) return false;
  return c.IsLocation(LOCATION_EXTRA)
             ? Duel::GetLocationCountFromEx(opp, {}, c, {.user = call.tp}) > 0
             : Duel::GetLocationCount(opp, LOCATION_MZONE, {.user = call.tp}) > 0;
}

// The pair's card for my own field, fit for it while the other fits the opponent's; or none.
static Card OwnOfPair(const Call& call, const Group& pair) {
  if (pair.size() != 2) return {};
  Card a = pair.GetFirst();
  Card b = (pair - a).GetFirst();
  if (FitsOwnField(call, a) && FitsTheirField(call, b)) return a;
  if (FitsOwnField(call, b) && FitsTheirField(call, a)) return b;
  return {};
}

static Pick pair_pick(const Call& call) {
  return {.min = 2,
          .check =
              [call](const Group& g) {
                return g.Filter([](Card c) { return c.IsSetCard(SET_PATISSCIEL); }).size() == 1 &&
                       g.Filter(nouvelles::Is).size() == 1 && static_cast<bool>(OwnOfPair(call, g));
              },
          .hint = HINTMSG_SPSUMMON};
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    Group ours = candidates(call, SET_NOUVELLES);
    Group theirs = candidates(call, SET_PATISSCIEL);
    return !ours.empty() && !theirs.empty() && !step::IsOneAtATime(call.tp) &&
           aux::CanSelectGroup(ours + theirs, pair_pick(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, PLAYER_0, kPlaces));
  return true;
}

static bool matlimit(Effect e, Card summoned, SummonType type, Player player) {
  if (!summoned) return false;
  Player tp = e.GetOwnerPlayer();
  if (player != tp || !summoned.IsControler(tp)) return false;
  for (SummonType kind :
       {SUMMON_TYPE_FUSION, SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_XYZ, SUMMON_TYPE_LINK}) {
    if ((type & kind) == kind) return true;
  }
  return false;
}

static void spop(const Call& call) {
  if (step::IsOneAtATime(call.tp)) return;
  FieldEffect(call.Handler(), EFFECT_CANNOT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_ALL, LOCATION_ALL)
      .SetTarget(aux::TargetBoolFunction([](Card c) {
        return !c.IsSetCard({SET_NOUVELLES, SET_PATISSCIEL});
      }))
      .SetValue(matlimit)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
  Group ours = candidates(call, SET_NOUVELLES);
  Group theirs = candidates(call, SET_PATISSCIEL);
  if (ours.empty() || theirs.empty()) return;
  Group pair = aux::SelectUnselectGroup(call.tp, ours + theirs, pair_pick(call));
  if (pair.size() != 2) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 3));
  Card mine = pair.FilterSelect(call.tp,
                                [call, pair](Card c) {
                                  return FitsOwnField(call, c) &&
                                         FitsTheirField(call, (pair - c).GetFirst());
                                })
                  .GetFirst();
  if (!mine) return;
  Card other = (pair - mine).GetFirst();
  Duel::SpecialSummonStep(mine, call.tp);
  Duel::SpecialSummonStep(other, call.tp, {.to = call.Opponent(), .position = POS_FACEUP});
  Duel::SpecialSummonComplete();
}

static int RecipeCount() {
  return Duel::GetMatchingGroupCount(
      Both(LOCATION_GRAVE).Where([](Card c) { return c.IsSetCard(SET_RECIPE); }));
}

static bool atktg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return RecipeCount() > 0 && Duel::IsExistingTarget(monsters);
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  return true;
}

static void atkop(const Call& call) {
  int count = RecipeCount();
  if (count == 0) return;
  if (Card tc = step::FaceupTarget(call)) {
    tc.UpdateAttack(200 * count, RESET_EVENT | RESETS_STANDARD, call.Handler());
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_NOUVELLES, SET_PATISSCIEL, SET_RECIPE}};
}

}  // namespace c14283055
