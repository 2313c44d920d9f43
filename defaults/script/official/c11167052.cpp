// Your opponent cannot target face-up 61557074 you control with card effects, and card effects
// cannot destroy them. Once per turn (Quick Effect): you can Tribute 1 monster; Special Summon 1
// Elementsaber monster from your Deck whose original Attribute differs from the Tributed
// monster's. (Quick Effect): you can send this card to the Graveyard; discard your entire hand,
// then add as many Elemental Lord monsters from your Graveyard to your hand.
#include "families/elementsaber.h"

namespace c11167052 {

constexpr Passcode id = 11167052;

static bool shielded(Effect, Card c) { return c.IsFaceup() && c.IsCode(elementsaber::kDeckGrant); }

static Query summonable(const Call& call, Attribute tributed) {
  return Own(call.tp, LOCATION_DECK)
      .Where([tributed](Card c) {
        return elementsaber::IsMember(c) && !c.IsOriginalAttribute(tributed);
      })
      .Where(step::Summonable(call));
}

static TributeOptions tributes(const Call& call) {
  return {.filter = [e = call.e, tp = call.tp](Card c) {
    Call probe{.e = e, .tp = tp};
    return Duel::IsExistingMatchingCard(summonable(probe, c.GetOriginalAttribute())) &&
           Duel::GetMZoneCount(tp, c) > 0;
  }};
}

// The Tribute is taken by the target, once the cost has marked that it may be.
static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    if (!Cost::UseMark(call)) return false;
    return Duel::CheckReleaseGroupCost(call.tp, tributes(call));
  }
  Group tributed = Duel::SelectReleaseGroupCost(call.tp, tributes(call));
  call.e.SetLabelObject(tributed.GetFirst());
  Duel::Release(tributed, REASON_COST);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Card tributed = call.e.GetLabelObject<Card>();
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call, tributed.GetOriginalAttribute()));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static bool lords(Card c) {
  return c.IsSetCard(SET_ELEMENTAL_LORD) && c.IsMonster() && c.IsAbleToHand();
}

static bool swapcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGraveAsCost() && c.IsStatus(STATUS_EFFECT_ENABLED);
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static bool swaptg(const Call& call) {
  int n = Duel::GetFieldGroupCount(call.tp, LOCATION_HAND);
  if (call.IsProbe()) {
    return n > 0 && Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(lords), n);
  }
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = n});
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(n, call.tp, LOCATION_GRAVE));
  return true;
}

static void swapop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  int m = Duel::SendtoGrave(hand, REASON_EFFECT | REASON_DISCARD);
  if (m == 0) return;
  Group back = step::Select(call.tp, HINTMSG_ATOHAND,
                            Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter(lords)), m);
  if (back.empty()) return;
  Duel::BreakEffect();
  Duel::SendtoHand(back, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_END_PHASE).Register();

  Effect shield = FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
                      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
                      .SetTarget(shielded)
                      .SetValue(aux::tgoval)
                      .Register();
  shield.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT).SetValue(1).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1)
      .SetCost(Cost::Mark)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_HANDES | CATEGORY_TOHAND)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(swapcost)
      .SetTarget(swaptg)
      .SetOperation(swapop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {elementsaber::kDeckGrant},
          .listed_series = {SET_ELEMENTSABER, SET_ELEMENTAL_LORD}};
}

}  // namespace c11167052
