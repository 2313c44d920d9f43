// 2 Wind-Up monsters. If this card is Link Summoned: you can add 1 Wind-Up card from your Deck to
// your hand. You can only use this effect of this card's name once per turn. You can banish 1
// face-up Wind-Up monster you control face-down; Special Summon 1 monster of its name from your
// Deck. You can only use this effect of this card's name once per turn. If this card is destroyed
// and sent to the Graveyard: you can target 1 Wind-Up Xyz Monster you control; attach this card to
// it as material.
#include "families/wind_up.h"

namespace c1735088 {

constexpr Passcode id = 1735088;

static bool thcon(const Call& call) { return call.Handler().IsSummonType(SUMMON_TYPE_LINK); }

static Query copies(const Call& call, Passcode code) {
  return Own(call.tp, LOCATION_DECK)
      .Where([code](Card c) { return c.IsCode(code); })
      .Where(step::Summonable(call));
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return wind_up::IsFaceupMonster(c) && c.IsAbleToRemoveAsCost(POS_FACEDOWN) &&
           Duel::GetMZoneCount(call.tp, c) > 0 &&
           Duel::IsExistingMatchingCard(copies(call, c.GetCode()));
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    if (!Cost::UseMark(call)) return false;
    return Duel::IsExistingMatchingCard(banished(call));
  }
  call.e.SetLabel(0);
  Group card = step::Select(call.tp, HINTMSG_REMOVE, banished(call));
  Duel::Remove(card, POS_FACEDOWN, REASON_COST);
  call.e.SetLabelObject(card.GetFirst());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card gone = call.e.GetLabelObject<Card>();
  if (!gone || !step::HasRoom(call.tp)) return;
  step::SummonOne(call, copies(call, gone.GetCode()));
}

static bool matcon(const Call& call) { return call.Handler().IsReason(REASON_DESTROY); }

static Query xyzs(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return wind_up::IsFaceupMonster(c) && c.IsType(TYPE_XYZ);
  });
}

static bool mattg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, xyzs(call));
  step::Target(call.tp, HINTMSG_FACEUP, xyzs(call));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static void matop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc && !tc.IsImmuneToEffect(call.e)) Duel::Overlay(tc, c);
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_WIND_UP), .min = 2, .max = 2});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, wind_up::Is), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Mark)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(matcon)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WIND_UP}};
}

}  // namespace c1735088
