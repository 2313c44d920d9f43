// Pendulum Effect: you can destroy this card and your other Pendulum Zone card, a Level 2 WIND
// monster, and if you do, Special Summon 1 Synchro monster of the named passcode from your Extra
// Deck as a Synchro Summon. Either way, for the rest of this turn your Pendulum Zone cards cannot
// be destroyed by card effects and you cannot Special Summon monsters except WIND monsters. Once
// per turn. Monster Effect: if this card is added face-up to your Extra Deck: you can send 1
// Speedroid Spell or Trap from your Deck to the Graveyard, if you control 2 face-up WIND Synchro
// monsters of different Types. You can use this effect of this card's name only once per turn.
#include "families/speedroid.h"

namespace c2254222 {

constexpr Passcode id = 2254222;
constexpr Passcode kSynchro = 82044279;
constexpr SummonOptions kAsSynchro = {.type = SUMMON_TYPE_SYNCHRO};

static bool partner_fits(Card partner) {
  return partner && partner.IsLevel(2) && partner.IsAttribute(ATTRIBUTE_WIND);
}

static Card partner(const Call& call) {
  return Duel::GetFieldGroup(call.tp, LOCATION_PZONE).RemoveCard(call.Handler()).GetFirst();
}

static Query synchro(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsCode(kSynchro) && speedroid::HasExtraRoom(tp, c) &&
           c.IsCanBeSpecialSummoned(e, tp, kAsSynchro);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return partner_fits(partner(call)) && Duel::IsExistingMatchingCard(synchro(call));
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetFieldGroup(call.tp, LOCATION_PZONE)));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  Card other = partner(call);
  if (c.IsRelateToEffect(call.e) && partner_fits(other) &&
      Duel::Destroy(Group::FromCards({c, other}), REASON_EFFECT) == 2) {
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchro(call));
    if (monster && Duel::SpecialSummon(monster, call.tp, kAsSynchro) > 0) {
      monster.CompleteProcedure();
    }
  }
  FieldEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_PZONE, LOCATION_NONE)
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 2));
  speedroid::LockToWind(call, aux::Stringid(id, 3));
}

static bool tgcon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_EXTRA) && c.IsFaceup();
}

static Query sent(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return speedroid::Is(c) && c.IsSpellTrap() && c.IsAbleToGrave();
  });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    Group winds = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
      return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WIND) && c.IsType(TYPE_SYNCHRO);
    }));
    return Duel::IsExistingMatchingCard(sent(call)) &&
           winds.GetBinClassCount([](Card c) { return c.GetRace(); }) >= 2;
  }
  return step::Declare(call, CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void tgop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call));
  if (card) Duel::SendtoGrave(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_DECK)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSynchro},
          .listed_series = {SET_SPEEDROID}};
}

}  // namespace c2254222
