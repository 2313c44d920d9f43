// 2 Level 4 Spellcaster monsters. Your Fairy Tail monsters whose original Attribute is LIGHT are
// unaffected by your opponent's activated effects. Once per turn: you can detach 1 or 2 materials
// from this card; send that many Fairy Tail cards from your Deck to the Graveyard. Once per turn
// (Quick Effect), if this card is in your Graveyard: you can target 1 face-up Fairy Tail monster
// you control whose original Attribute is LIGHT; Special Summon this card, and if you do, send
// that monster to the Graveyard.
#include "card_script.h"

namespace c27632520 {

constexpr Passcode id = 27632520;

static bool light_member(Card c) {
  return c.IsSetCard(SET_FAIRY_TAIL) && c.IsOriginalAttribute(ATTRIBUTE_LIGHT);
}

static bool protected_monster(Effect, Card c) { return c.IsMonster() && light_member(c); }

static bool unaffected(Effect e, Effect te) {
  return te.GetOwnerPlayer() == e.GetHandlerPlayer().Opponent() && te.IsActivated();
}

static bool millfilter(Card c) { return c.IsSetCard(SET_FAIRY_TAIL) && c.IsAbleToGrave(); }

static int most(const Call& call) {
  return std::min(2, Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_DECK).Where(millfilter)));
}

static void keep_count(const Call& call, const Group& detached) {
  call.e.SetLabel(static_cast<int>(detached.size()));
}

static bool milltg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(call.e.GetLabel(), call.tp, LOCATION_DECK));
  return true;
}

static void millop(const Call& call) {
  int ct = call.e.GetLabel();
  Group milled =
      step::Select(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_DECK).Where(millfilter), ct);
  if (!milled.empty()) Duel::SendtoGrave(milled, REASON_EFFECT);
}

static bool swapfilter(Card c) { return c.IsFaceup() && light_member(c) && c.IsAbleToGrave(); }

static bool swaptg(const Call& call) {
  Query swapped = Own(call.tp, LOCATION_MZONE).Where(swapfilter);
  if (call.chkc) return step::CanTarget(call, swapped);
  if (call.IsProbe()) return step::CanTarget(call, swapped) && step::CanSummonSelf(call);
  Group tc = step::Target(call.tp, HINTMSG_TOGRAVE, swapped);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler(), call.tp));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(tc, call.tp));
  return true;
}

static void swapop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SendtoGrave(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_SPELLCASTER), .level = 4, .count = 2});

  FieldEffect(c, LOCATION_MZONE, EFFECT_IMMUNE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(protected_monster)
      .SetValue(unaffected)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1, most, keep_count))
      .SetTarget(milltg)
      .SetOperation(millop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(swaptg)
      .SetOperation(swapop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FAIRY_TAIL}};
}

}  // namespace c27632520
