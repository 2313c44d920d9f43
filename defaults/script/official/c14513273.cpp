// Pendulum Effect: your opponent cannot banish CARD_ZARC monsters you control. Once per turn: you
// can destroy this card, and if you do, place 1 Supreme King Gate Pendulum monster of another name
// from your hand or Deck in your Pendulum Zone.
// Monster Effect: while you have a Supreme King Gate card of another name in your Pendulum Zone:
// you can send 1 Pendulum Dragon, Xyz Dragon, Synchro Dragon or Fusion Dragon card from your hand
// or Extra Deck to the Graveyard, and if you do, Special Summon this card from your hand. If this
// card is Special Summoned: you can add 1 card that mentions CARD_ZARC, except a Spellcaster, from
// your Deck to your hand. You can use each of these effects of this card's name once per turn.
#include "families/supreme_king.h"

namespace c14513273 {

constexpr Passcode id = 14513273;

static bool is_zarc(Effect, Card c) { return c.IsCode(CARD_ZARC); }
static bool shielded(Effect, Card c) { return bool(c.IsHasEffect(Code(id))); }

static Query gates(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && c.IsSetCard(SET_SUPREME_KING_GATE) && c.IsType(TYPE_PENDULUM) &&
           !c.IsCode(id) && !c.IsForbidden();
  });
}

static bool pztg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(gates(call.tp));
  return step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
}

static void pzop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Destroy(c, REASON_EFFECT) == 0 || !Duel::CheckPendulumZones(call.tp)) return;
  Card gate = step::SelectOne(call.tp, HINTMSG_TOFIELD, gates(call.tp));
  if (gate) Duel::MoveToField(gate, call.tp, {.location = LOCATION_PZONE});
}

static bool other_gate_in_zone(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_PZONE).Where([](Card c) {
    return c.IsSetCard(SET_SUPREME_KING_GATE) && !c.IsCode(id);
  }));
}

static Query fodder(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_EXTRA)
      .Where([](Card c) { return supreme_king::IsDragonKind(c) && c.IsAbleToGrave(); })
      .Except(call.Handler());
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) && Duel::IsExistingMatchingCard(fodder(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, fodder(call));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  step::SummonSelf(call);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  FieldEffect(c, LOCATION_PZONE, Code(id))
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(is_zarc)
      .Register();
  PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_REMOVE, Side::Opponent)
      .SetTarget(shielded)
      .Register();

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetTarget(pztg)
      .SetOperation(pzop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(other_gate_in_zone)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Search(
          Yours(LOCATION_DECK,
                [](Card t) { return t.ListsCode(CARD_ZARC) && !t.IsRace(RACE_SPELLCASTER); }),
          action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, CARD_ZARC},
          .listed_series = {SET_SUPREME_KING_GATE, SET_PENDULUM_DRAGON, SET_XYZ_DRAGON,
                            SET_SYNCHRO_DRAGON, SET_FUSION_DRAGON}};
}

}  // namespace c14513273
