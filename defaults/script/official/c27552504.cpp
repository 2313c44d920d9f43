// 2 Level 6 monsters
// You can also Xyz Summon this card by sending 1 BURNING_ABYSS monster from your hand to the
// Graveyard, using 1 face-up DANTE monster you control as material; you cannot use this card's
// effect that turn. Once per turn: you can detach 1 material from this card; send 1 card from your
// Deck to the Graveyard. If this card you control is destroyed by your opponent and sent to the
// Graveyard: you can Special Summon 1 BURNING_ABYSS monster from your Extra Deck, ignoring its
// summoning conditions.
#include "families/burning_abyss.h"

namespace c27552504 {

constexpr Passcode id = 27552504;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsSetCard(SET_DANTE, as);
}

static Query hand_members(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return burning_abyss::IsMember(c) && c.IsMonster() && c.IsAbleToGraveAsCost();
  });
}

static bool xyzop(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(hand_members(call));
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TOGRAVE);
  Card sent = Duel::GetMatchingGroup(hand_members(call))
                  .SelectUnselect(Group(), call.tp, Xyz::ProcCancellable());
  if (!sent) return false;
  Duel::SendtoGrave(sent, REASON_COST);
  call.Handler().RegisterFlagEffect(id, RESET_EVENT | (RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD));
  return true;
}

static bool tgtg(const Call& call) {
  Query deck = Own(call.tp, LOCATION_DECK).Where(&Card::IsAbleToGrave);
  if (call.IsProbe())
    return !call.Handler().HasFlagEffect(id) && Duel::IsExistingMatchingCard(deck);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE,
                              Own(call.tp, LOCATION_DECK).Where(&Card::IsAbleToGrave));
  if (card) Duel::SendtoGrave(card, REASON_EFFECT);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousControler(call.tp) && call.rp == call.Opponent() && c.IsReason(REASON_DESTROY);
}

static Query extra_members(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA)
      .Where([tp](Card c) {
        return burning_abyss::IsMember(c) && Duel::GetLocationCountFromEx(tp, {}, c) > 0;
      })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, extra_members(call));
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, extra_members(call));
  if (monster) Duel::SpecialSummon(monster, call.tp, kIgnoringConditions);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 6,
                        .count = 2,
                        .max = 2,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = xyzop});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_BURNING_ABYSS, SET_DANTE}};
}

}  // namespace c27552504
