// If this card is sent from your hand to the Graveyard: you can Special Summon it in Defense
// Position, but banish it when it leaves the field. If this card is sent to the Graveyard as Link
// Material for a Trickstar Link Monster: you can target 1 monster in a zone that a Link Monster
// your opponent controls points to; destroy it. Each effect of this card's name once per turn.
#include "families/trickstar.h"

namespace c22219822 {

constexpr Passcode id = 22219822;

constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_HAND); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call, kInDefense);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp, kInDefense) > 0) step::BanishOnLeaving(c, c);
}

// The monsters that the opponent's face-up Link Monsters point to, on either field.
static Group pointed(Player tp) {
  Group zones;
  for (Card link : Duel::GetMatchingGroup(Opposing(tp, LOCATION_MZONE).Where(&Card::IsFaceup))) {
    if (link.IsLinkMonster()) zones = zones.Merge(link.GetLinkedGroup());
  }
  return zones;
}

static bool destg(const Call& call) {
  Group zones = pointed(call.tp);
  Query monsters = Both(LOCATION_MZONE).Where([zones](Card m) { return zones.IsContains(m); });
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, monsters);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return trickstar::SentAsLinkMaterial(call, true); })
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRICKSTAR}};
}

}  // namespace c22219822
