// 2 Level 2 monsters
// Once per turn: you can target 1 or 2 Spells or Traps in the Graveyards; attach them to this card
// as material. While this card has the card of the passcode 55584558 as material, this effect
// becomes a Quick Effect. Up to thrice per turn, when you activate a Purrely Quick-Play Spell Card
// (Quick Effect): you can attach it to this card as material, then you can banish 1 monster on the
// field until the End Phase.
#include "families/purrely.h"

namespace c24434049 {

constexpr Passcode id = 24434049;
constexpr Passcode kNamed = 55584558;

static bool holds_named(Card c) {
  return c.GetOverlayGroup().IsExists([](Card m) { return m.IsCode(kNamed); });
}

static bool attcon(const Call& call) {
  return call.e.IsHasType(EFFECT_TYPE_QUICK_O) == holds_named(call.Handler());
}

static Query attachable(const Call& call) {
  Card c = call.Handler();
  Player tp = call.tp;
  return Both(LOCATION_GRAVE).Where([c, tp](Card t) {
    return t.IsSpellTrap() && t.IsCanBeXyzMaterial(c, tp, REASON_EFFECT);
  });
}

static bool atttg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_XMATERIAL, attachable(call), 1,
                                2);
}

static void attop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || c.IsImmuneToEffect(call.e)) return;
  Query cards = attachable(call);
  Effect e = call.e;
  Group still = Duel::GetTargetCards(call.e).Filter(
      [cards, e](Card t) { return cards.Accepts(t) && !t.IsImmuneToEffect(e); });
  if (!still.empty()) Duel::Overlay(c, still);
}

static bool keepcon(const Call& call) {
  Card rc = call.re.GetHandler();
  return call.rp == call.tp && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         purrely::IsQuickPlaySpell(rc) && rc.IsOnField() &&
         rc.IsCanBeXyzMaterial(call.Handler(), call.tp, REASON_EFFECT);
}

static bool keeptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE,
                                 {.count = 1, .player = PLAYER_ALL, .param = LOCATION_MZONE});
  return true;
}

static void keepop(const Call& call) {
  Card c = call.Handler();
  Card rc = call.re.GetHandler();
  if (!c.IsRelateToEffect(call.e) || !rc.IsRelateToEffect(call.re) || c.IsImmuneToEffect(call.e) ||
      rc.IsImmuneToEffect(call.e) || !rc.IsCanBeXyzMaterial(c, call.tp, REASON_EFFECT)) {
    return;
  }
  Duel::Overlay(c, rc);
  if (!c.GetOverlayGroup().IsContains(rc)) return;
  rc.CancelToGrave();
  Query banishable = Both(LOCATION_MZONE).Where([](Card m) { return m.IsAbleToRemove(); });
  if (!Duel::IsExistingMatchingCard(banishable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Group monster = step::Select(call.tp, HINTMSG_REMOVE, banishable);
  Duel::HintSelection(monster);
  Duel::BreakEffect();
  aux::RemoveUntil(monster, REASON_EFFECT, call, {.phase = PHASE_END, .flag = id});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 2, .count = 2});

  Effect attach = Ignition(c, LOCATION_MZONE)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_LEAVE_GRAVE)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE)
                      .SetCondition(attcon)
                      .SetTarget(atttg)
                      .SetOperation(attop)
                      .Register();
  attach.Clone()
      .SetType(EFFECT_TYPE_QUICK_O)
      .SetCode(EVENT_FREE_CHAIN)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetCountLimit(3)
      .SetCondition(keepcon)
      .SetTarget(keeptg)
      .SetOperation(keepop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed},
          .listed_series = {SET_PURRELY}};
}

}  // namespace c24434049
