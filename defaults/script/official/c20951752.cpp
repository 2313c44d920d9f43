// After a chain in which a Counter Trap Card of yours resolved: you can Tribute every monster you
// can Tribute; Special Summon this card from your hand. If Special Summoned this way: you can
// destroy cards your opponent controls, up to the number of Fairy monsters Tributed for this
// effect.
#include "card_script.h"

namespace c20951752 {

constexpr Passcode id = 20951752;
constexpr Passcode kTributeQuestion = 59160188;

// Effect 3 (the summon) carries the mark in its label, and beside it the field id of the card that
// saw the Counter Trap resolve; the watchers hold it as their label object. A card that left the
// hand since is a new one, which no link of the chain cleared the mark for.
static void clear_mark(const Call& call) { call.e.GetLabelObject<Effect>().SetLabels({0, 0}); }

static void mark(const Call& call) {
  if (call.rp == call.tp && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
      call.re.IsActiveType(TYPE_COUNTER)) {
    call.e.GetLabelObject<Effect>().SetLabels({1, call.Handler().GetRealFieldID()});
  }
}

static bool spcon(const Call& call) {
  return call.e.GetLabel(0) == 1 && call.e.GetLabel(1) == call.Handler().GetRealFieldID();
}

static bool in_main_zone(Player player, Card c) {
  return c.IsControler(player) && c.IsLocation(LOCATION_MZONE) && c.GetSequence() < 5;
}

static bool spcost(const Call& call) {
  auto [tributes, extra] = Duel::GetReleaseGroup(call.tp).Split(aux::ReleaseCostFilter(call.tp));
  if (call.IsProbe()) {
    int freed = tributes.FilterCount([&](Card c) { return in_main_zone(call.tp, c); });
    return !tributes.empty() && freed + Duel::GetMZoneCount(call.tp) > 0;
  }
  if (!extra.empty() && Duel::SelectYesNo(call.tp, aux::Stringid(kTributeQuestion, 2))) {
    tributes = tributes.Merge(extra);
  }
  int fairies = tributes.FilterCount([](Card c) { return c.IsRace(RACE_FAIRY); });
  Duel::Release(tributes, REASON_COST);
  call.e.GetLabelObject<Effect>().SetLabel(fairies);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp, {.type = kOwnEffectSummon});
}

static bool descon(Effect e) { return e.GetHandler().GetSummonType() == kOwnEffectSummon; }

static bool destg(const Call& call) {
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(theirs) && call.e.GetLabel() > 0;
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = Duel::GetMatchingGroup(theirs), .count = 1});
  return true;
}

static void desop(const Call& call) {
  Group cards = step::Select(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD), 1,
                             call.e.GetLabel());
  if (cards.empty()) return;
  Duel::HintSelection(cards);
  Duel::Destroy(cards, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect destruction = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                           .SetDescription(aux::Stringid(id, 1))
                           .SetCategory(CATEGORY_DESTROY)
                           .SetProperty(EFFECT_FLAG_DELAY)
                           .SetCondition(descon)
                           .SetTarget(destg)
                           .SetOperation(desop);
  Effect summon = OptionalTrigger(c, LOCATION_HAND, EVENT_CHAIN_END)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_SPECIAL_SUMMON)
                      .SetProperty(EFFECT_FLAG_DELAY)
                      .SetCondition(spcon)
                      .SetCost(spcost)
                      .SetTarget(sptg)
                      .SetOperation(spop)
                      .SetLabelObject(destruction);

  Watcher(c, LOCATION_HAND, EVENT_CHAINING)
      .SetOperation(clear_mark)
      .SetLabelObject(summon)
      .Register();
  Watcher(c, LOCATION_HAND, EVENT_CHAIN_SOLVED)
      .SetOperation(mark)
      .SetLabelObject(summon)
      .Register();
  summon.Register();
  destruction.Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20951752
