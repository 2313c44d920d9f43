// While you control 2 or more face-up Marincess monsters: you can target 1 WATER Link monster you
// control; Special Summon this card from your hand or Graveyard to your zone that monster points
// to, but banish it when it leaves the field. You can use this effect of this card's name only
// once per turn.
#include "families/marincess.h"

namespace c28174796 {

constexpr Passcode id = 28174796;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(marincess::IsFaceupMonster), 2);
}

static Zones pointed(Card link, Player tp) { return link.GetLinkedZone(tp) & ZONES_MMZ; }

static Query links(const Call& call) {
  Card self = call.Handler();
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_MZONE).Where([self, e, tp](Card c) {
    if (!c.IsFaceup() || !c.IsLinkMonster() || !c.IsAttribute(ATTRIBUTE_WATER)) return false;
    Zones zones = pointed(c, tp);
    return zones != 0 && self.IsCanBeSpecialSummoned(e, tp, {.zones = zones});
  });
}

static bool sptg(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, links(call));
  step::Target(call.tp, HINTMSG_TARGET, links(call));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card link = step::FaceupTarget(call);
  if (!c || !link) return;
  Zones zones = pointed(link, call.tp);
  if (zones == 0) return;
  if (Duel::SpecialSummonStep(c, call.tp, {.zones = zones})) step::BanishOnLeaving(c, c);
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MARINCESS}};
}

}  // namespace c28174796
