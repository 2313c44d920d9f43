// 3 Level 8 monsters
// Once per turn, you can also Xyz Summon this card by using 1 Rank 8 Xyz Monster you control as
// material. If this card is Xyz Summoned: you can take 1 Photon monster from your Deck, and either
// Special Summon it in Defense Position or attach it to this card as material. You can detach 3
// materials from this card; Tribute 1 other Xyz Monster you control, and if you do, negate the
// effects of all other face-up cards on the field until the end of this turn.
#include "families/photon.h"
#include "families/xyz_materials.h"

namespace c28331069 {

constexpr Passcode id = 28331069;

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsType(TYPE_XYZ, as) && c.IsRank(8);
}

static bool xyzcon(const Call& call) { return call.Handler().IsXyzSummoned(); }

static bool can_summon(const Call& call, Card c) {
  return step::HasRoom(call.tp) &&
         c.IsCanBeSpecialSummoned(call.e, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static bool can_attach(const Call& call, Card c) {
  return c.IsCanBeXyzMaterial(call.Handler(), call.tp, REASON_EFFECT);
}

static Query qualifying(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([call](Card c) {
    return photon::Is(c) && c.IsMonster() && (can_summon(call, c) || can_attach(call, c));
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(qualifying(call));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 3), qualifying(call));
  if (!card) return;
  bool summon = can_summon(call, card);
  bool attach = can_attach(call, card) && call.Handler().IsRelateToEffect(call.e);
  int choice =
      Duel::SelectEffect(call.tp, {{summon, aux::Stringid(id, 4)}, {attach, aux::Stringid(id, 5)}});
  if (choice == 1) {
    Duel::SpecialSummon(card, call.tp, {.position = POS_FACEUP_DEFENSE});
  } else if (choice == 2) {
    Duel::Overlay(call.Handler(), card, true);
  }
}

// Another Xyz Monster of yours that can be Tributed while some other card could be negated.
static Query candidates(Player tp, Card spared) {
  return Own(tp, LOCATION_MZONE).Except(spared).Where([spared](Card c) {
    return c.IsXyzMonster() && c.IsReleasableByEffect() &&
           Duel::IsExistingMatchingCard(
               Both(LOCATION_ONFIELD).Except(Group(c) + Group(spared)).Where(&Card::IsNegatable));
  });
}

static Query negatable(Card spared) {
  return Both(LOCATION_ONFIELD).Except(spared).Where(&Card::IsNegatable);
}

static bool distg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(candidates(call.tp, c));
  Group cards = Duel::GetMatchingGroup(negatable(c));
  Duel::SetOperationInfo(CATEGORY_DISABLE,
                         {.cards = cards, .count = cards.size() - 1, .player = call.tp});
  return true;
}

static void disop(const Call& call) {
  Card c = call.Handler();
  Card spared = c.IsRelateToEffect(call.e) ? c : Card();
  Card tribute = step::SelectOne(call.tp, HINTMSG_RELEASE, candidates(call.tp, spared));
  if (!tribute) return;
  Duel::HintSelection(tribute);
  if (Duel::Release(tribute, REASON_EFFECT) == 0) return;
  for (Card card : Duel::GetMatchingGroup(negatable(spared))) {
    card.NegateEffects(c, RESET_PHASE | PHASE_END);
  }
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 8,
                        .count = 3,
                        .max = 3,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = xyz_materials::OncePerTurn(id, EFFECT_FLAG_OATH)});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(xyzcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_DISABLE)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCost(Cost::DetachFromSelf(3))
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PHOTON}};
}

}  // namespace c28331069
