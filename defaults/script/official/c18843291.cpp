// 1 Tuner + 1 or more non-Tuner monsters. Neither player can banish Lightsworn monsters you control
// by card effects. If this card is Synchro Summoned: you can send Lightsworn monsters with
// different Types from your Deck to the Graveyard, up to the number of Lightsworn monsters used as
// its material. You can banish up to 4 Lightsworn monsters from your Graveyard; send that many
// cards from the top of your Deck to the Graveyard. You can use each effect of this card's name
// only once per turn.
#include "families/lightsworn.h"

namespace c18843291 {

constexpr Passcode id = 18843291;

static bool shielded(Effect e, Card c, Player, Reason r) {
  return (r & REASON_EFFECT) != 0 && c.IsLocation(LOCATION_MZONE) && c.IsFaceup() &&
         lightsworn::Is(c) && c.IsControler(e.GetHandlerPlayer()) && !c.IsImmuneToEffect(e);
}

static void matcheck(Effect e, Card c) {
  AsMaterial as = {c, SUMMON_TYPE_SYNCHRO, e.GetHandlerPlayer()};
  int count = c.GetMaterial().FilterCount([as](Card m) { return m.IsSetCard(SET_LIGHTSWORN, as); });
  e.GetLabelObject<Effect>().SetLabel(count);
}

// A summon without materials, one only treated as a Synchro Summon say, runs no material check
// and leaves the count of an earlier life.
static bool tgcon(const Call& call) {
  Card c = call.Handler();
  return c.IsSynchroSummoned() && c.GetMaterialCount() > 0;
}

static Query sent(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return lightsworn::IsMonster(c) && c.IsAbleToGrave();
  });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return call.e.GetLabel() > 0 && Duel::IsExistingMatchingCard(sent(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(sent(call));
  if (pool.empty()) return;
  int most = std::min(call.e.GetLabel(), pool.size());
  if (most <= 0) return;
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool,
      {.min = 1, .max = most, .check = aux::dpcheck(&Card::GetRace), .hint = HINTMSG_TOGRAVE});
  if (!picked.empty()) Duel::SendtoGrave(picked, REASON_EFFECT);
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return lightsworn::IsMonster(c) && c.IsAbleToRemoveAsCost();
  });
}

static bool millcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDiscardDeckAsCost(call.tp, 1) &&
           Duel::IsExistingMatchingCard(banished(call));
  }
  int most = 1;
  for (int count : {2, 3, 4}) {
    if (Duel::IsPlayerCanDiscardDeckAsCost(call.tp, count)) ++most;
  }
  Group picked = step::Select(call.tp, HINTMSG_REMOVE, banished(call), 1, most);
  call.e.SetLabel(Duel::Remove(picked, POS_FACEUP, REASON_COST));
  return true;
}

static bool milltg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DECKDES, Amount(PLAYER_0, call.e.GetLabel()));
  return true;
}

static void millop(const Call& call) {
  Duel::DiscardDeck(call.tp, call.e.GetLabel(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_REMOVE, Side::Both).SetTarget(shielded).Register();

  Effect trigger = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_TOGRAVE)
                       .SetProperty(EFFECT_FLAG_DELAY)
                       .SetCountLimit(1, id)
                       .SetCondition(tgcon)
                       .SetTarget(tgtg)
                       .SetOperation(tgop)
                       .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).SetLabelObject(trigger).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DECKDES)
      .SetCountLimit(1, {id, 1})
      .SetCost(millcost)
      .SetTarget(milltg)
      .SetOperation(millop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c18843291
