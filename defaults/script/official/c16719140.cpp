// (Quick Effect): you can send 1 Subterror monster from your Deck to the Graveyard, then Tribute
// this card and other monsters whose total original Levels equal or exceed that monster's Level;
// Special Summon the sent monster in Defense Position. You can use this effect of this card's name
// only once per turn. If a Subterror Behemoth monster you control is flipped face-up: you can
// Special Summon this card from your Graveyard. You can use this effect of this card's name only
// once per turn.
#include "families/subterror.h"

namespace c16719140 {

constexpr Passcode id = 16719140;

// The monsters the player could Tribute by an effect that have a Level.
static Group pool(Player tp) {
  return Duel::GetReleaseGroup(tp).Filter([](Card c) { return c.IsLevelAbove(1); });
}

static bool reached(Card sent, Card c, const Group& others) {
  int needed = sent.GetLevel() - c.GetOriginalLevel();
  return !others.empty() &&
         (needed <= 0 || others.CheckWithSumGreater(&Card::GetOriginalLevel, needed));
}

static Query candidates(const Call& call, const Group& others) {
  Card c = call.Handler();
  return Own(call.tp, LOCATION_DECK).Where([others, c, e = call.e, tp = call.tp](Card t) {
    return subterror::IsMonster(t) && t.HasLevel() && t.IsAbleToGraveAsCost() &&
           t.IsCanBeSpecialSummoned(e, tp, {.position = POS_DEFENSE}) && reached(t, c, others);
  });
}

// The Deck monster is sent as the cost from here, once the cost has marked the activation.
static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    if (!Cost::UseMark(call)) return false;
    Group tributes = pool(call.tp);
    if (!tributes.IsContains(c)) return false;
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -2 &&
           Duel::IsExistingMatchingCard(candidates(call, tributes.RemoveCard(c)));
  }
  call.e.SetLabel(0);
  Group others = pool(call.tp).RemoveCard(c);
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, candidates(call, others));
  Duel::SendtoGrave(sent, REASON_COST);
  Duel::SetTargetCard(sent);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  // A limit on the Monster Zone can leave fewer than no free zones; two Tributes must make room.
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < -1) return;
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  // A card that left the field and came back is no longer the one that activated the effect.
  Group others = pool(call.tp);
  if (!others.IsContains(c) || !c.IsRelateToEffect(call.e)) return;
  others.RemoveCard(c);
  if (others.empty()) return;
  Group tributes;
  if (tc.IsCanBeSpecialSummoned(call.e, call.tp, {.position = POS_DEFENSE})) {
    int needed = tc.GetLevel() - c.GetOriginalLevel();
    Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_RELEASE);
    tributes = needed <= 0 ? others.Select(call.tp, 1, 1)
                           : others.SelectWithSumGreater(call.tp, &Card::GetOriginalLevel, needed);
    tributes.AddCard(c);
  }
  if (tributes.size() >= 2 && Duel::Release(tributes, REASON_EFFECT) > 0) {
    Duel::SpecialSummon(tc, call.tp, {.position = POS_DEFENSE});
  }
}

static bool selfcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsSetCard(SET_SUBTERROR_BEHEMOTH) && c.IsControler(tp); });
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::Mark)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_FLIP)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(selfcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_SUBTERROR, SET_SUBTERROR_BEHEMOTH}};
}

}  // namespace c16719140
