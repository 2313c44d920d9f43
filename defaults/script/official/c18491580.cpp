// Once per turn, you can Special Summon this card from your hand by Tributing 1 other Red-Eyes
// monster from your hand or field. If this card is destroyed by battle, or is destroyed by your
// opponent's card effect while you control it: you can target 1 Level 7 or lower Red-Eyes monster
// in your Graveyard, except one of this name; Special Summon it, and if it is Red-Eyes Black
// Dragon, its original ATK becomes doubled.
#include "families/red_eyes.h"

namespace c18491580 {

constexpr Passcode id = 18491580;

static TributeOptions tributes(Card c) {
  return {.filter = red_eyes::Is, .from_hand = true, .except = c, .summoned = c};
}

static bool proccon(Effect, Card c) {
  if (!c) return true;
  return Duel::CheckReleaseGroup(c.GetControler(), tributes(c));
}

static bool proctg(const Call& call) {
  Group g = Duel::SelectReleaseGroup(call.tp, tributes(call.c));
  if (g.empty()) return false;
  call.e.SetLabelObject(g);
  return true;
}

static void procop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group g = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Release(g, REASON_COST);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_BATTLE) || (c.IsReason(REASON_EFFECT) && call.rp == call.tp.Opponent() &&
                                       c.IsPreviousControler(call.tp));
}

static bool revivable(Card m) {
  return red_eyes::IsMonster(m) && m.IsLevelBelow(7) && !m.IsCode(id);
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0 || !tc.IsCode(CARD_REDEYES_B_DRAGON)) return;
  step::Give(call.Handler(), tc, EFFECT_SET_BASE_ATTACK, tc.GetBaseAttack() * 2);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SummonProcedure(c, LOCATION_HAND)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(proccon)
      .SetTarget(proctg)
      .SetOperation(procop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revivable)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, CARD_REDEYES_B_DRAGON},
          .listed_series = {SET_RED_EYES}};
}

}  // namespace c18491580
