// Your monsters that are not Reptiles cannot activate their effects or declare an attack. Once per
// turn, when a face-up Reptile you control is destroyed by battle, or sent to the Graveyard other
// than by battle, or used as material: you can Special Summon 1 Level 4 or lower Reptile from your
// Deck. Once per turn, if this card is destroyed by a card effect: you can send all your banished
// face-up Reptiles to the Graveyard, if this card is still in the Graveyard.
#include "card_script.h"

namespace c1683982 {

constexpr Passcode id = 1683982;

static bool is_reptile(Card c) { return c.IsRace(RACE_REPTILE); }

static bool not_reptile(Effect, Card c) { return !is_reptile(c); }

static bool lost_reptile(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsPreviousPosition(POS_FACEUP) && (c.GetPreviousRaceOnField() & RACE_REPTILE);
}

static bool spcon1(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return lost_reptile(c, tp); });
}

static bool spcon2(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return lost_reptile(c, tp) && is_reptile(c) && !c.IsReason(REASON_BATTLE);
  });
}

static Query reptiles(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsLevelBelow(4) && is_reptile(c);
  });
}

// The summon is declared for no player.
static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, reptiles(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void spop(const Call& call) {
  if (!call.Handler().IsRelateToEffect(call.e) || !step::HasRoom(call.tp)) return;
  step::SummonOne(call, reptiles(call));
}

static bool tgcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && c.IsPreviousLocation(LOCATION_SZONE);
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([](Card c) { return c.IsFaceup() && is_reptile(c); });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(Duel::GetMatchingGroup(banished(call))));
  return true;
}

static void tgop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group g = Duel::GetMatchingGroup(banished(call));
  if (!g.empty()) Duel::SendtoGrave(g, REASON_EFFECT | REASON_RETURN);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  Effect lock = FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_TRIGGER)
                    .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
                    .SetTarget(not_reptile);
  lock.Register();
  lock.Clone().SetCode(EFFECT_CANNOT_ATTACK_ANNOUNCE).Register();
  Effect summon = OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYED)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
                      .SetCountLimit(1, id)
                      .SetCondition(spcon1)
                      .SetCategory(CATEGORY_SPECIAL_SUMMON)
                      .SetTarget(sptg)
                      .SetOperation(spop);
  summon.Register();
  Effect sent = summon.Clone().SetCode(EVENT_TO_GRAVE).SetCondition(spcon2);
  sent.Register();
  sent.Clone().SetCode(EVENT_BE_MATERIAL).Register();
  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1683982
