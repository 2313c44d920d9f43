// 2 Rokket monsters. You can target 1 other face-up Link Monster you control;
// Special Summon 1 Rokket monster from your hand to a zone that monster points to. It cannot be
// used as Link Material, and it is destroyed during the End Phase. You can only use this effect of
// this card's name once per turn. If this card is sent from your
// field to the Graveyard by battle: you can target 1 Rokket monster in your Graveyard; add it to
// your hand.
#include "families/rokket.h"

namespace c15627227 {

constexpr Passcode id = 15627227;

static Filter summonable_to(const Call& call, Zones zones) {
  return [e = call.e, tp = call.tp, zones](Card c) {
    return rokket::IsMonster(c) && c.IsCanBeSpecialSummoned(e, tp, {.zones = zones});
  };
}

static Query hosts(const Call& call) {
  return Own(call.tp, LOCATION_MZONE)
      .Where([call](Card c) {
        Zones zones = c.GetLinkedZone(call.tp);
        return c.IsFaceup() && c.IsLinkMonster() && zones != Zones{0} &&
               Duel::IsExistingMatchingCard(
                   Own(call.tp, LOCATION_HAND).Where(summonable_to(call, zones)));
      })
      .Except(call.Handler());
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, hosts(call));
  step::Target(call.tp, HINTMSG_FACEUP, hosts(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void spop(const Call& call) {
  Card host = step::FaceupTarget(call);
  if (!host) return;
  Zones zones = host.GetLinkedZone(call.tp);
  if (zones == Zones{0}) return;
  Card c = call.Handler();
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                            Own(call.tp, LOCATION_HAND).Where(summonable_to(call, zones)));
  if (tc && Duel::SpecialSummonStep(tc, call.tp, {.zones = zones})) {
    Effect no_link = SingleEffect(c, EFFECT_CANNOT_BE_LINK_MATERIAL)
                         .SetDescription(aux::SystemString(3312))
                         .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                         .SetValue(1)
                         .SetReset(RESET_EVENT | RESETS_STANDARD);
    tc.RegisterEffect(no_link, /*forced=*/true);
    int field_id = c.GetFieldID();
    tc.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = field_id});
    rokket::DestroyInEndPhase(c, call.tp, tc, id, field_id);
  }
  Duel::SpecialSummonComplete();
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousControler(call.tp) && c.IsReason(REASON_BATTLE);
}

static bool thtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return rokket::IsMonster(c) && c.IsAbleToHand();
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Duel::SetOperationInfo(CATEGORY_TOHAND,
                         TheCards(step::Target(call.tp, HINTMSG_ATOHAND, monsters)));
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_ROKKET), .min = 2, .max = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ROKKET}};
}

}  // namespace c15627227
