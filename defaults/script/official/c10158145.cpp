// If this card is Normal Summoned: you can target 1 Link Monster in your Graveyard; Special Summon
// it to your zone where it would be linked with this card, but its effects are negated and its ATK
// becomes 0. You cannot Special Summon monsters, except Link Monsters. If this card on your field
// is sent to the Graveyard: you can Special Summon it to your opponent's field in Defense Position.
// You can use this effect of this card's name only once per turn.
#include "card_script.h"

namespace c10158145 {

constexpr Passcode id = 10158145;

static Zones linking_zones(Card self, Card link, Player tp) {
  return self.GetToBeLinkedZone(link, tp);
}

static bool sptg(const Call& call) {
  Card self = call.Handler();
  Query links = Own(call.tp, LOCATION_GRAVE).Where([e = call.e, tp = call.tp, self](Card c) {
    Zones zones = linking_zones(self, c, tp);
    return c.IsLinkMonster() && zones != 0 &&
           c.IsCanBeSpecialSummoned(e, tp, {.position = POS_FACEUP, .zones = zones});
  });
  if (call.IsProbe()) return step::CanTargetWithRoom(call, links);
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, links);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  Card self = call.Handler();
  Card tc = step::RelatedTarget(call);
  if (!tc || !self.IsRelateToEffect(call.e)) return;
  Zones zones = linking_zones(self, tc, call.tp);
  if (zones != 0 &&
      Duel::SpecialSummonStep(tc, call.tp, {.position = POS_FACEUP, .zones = zones})) {
    step::NegateMonster(self, tc);
    step::Give(self, tc, EFFECT_SET_ATTACK_FINAL, 0);
  }
  Duel::SpecialSummonComplete();
}

// A card summoned as a monster from the Spell & Trap Zone is judged by its printed type.
static bool not_link(Effect, Card c) {
  return c.IsMonster() ? !c.IsType(TYPE_LINK) : !c.IsOriginalType(TYPE_LINK);
}

static bool moved_con(const Call& call) {
  Card self = call.Handler();
  return self.IsPreviousLocation(LOCATION_ONFIELD) && self.IsPreviousControler(call.tp);
}

static bool movedtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE, {.user = call.tp}) > 0 &&
           call.Handler().IsCanBeSpecialSummoned(
               call.e, call.tp, {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE});
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void movedop(const Call& call) {
  if (Card self = step::RelatedSelf(call)) {
    Duel::SpecialSummon(self, call.tp, {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE});
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(not_link)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(moved_con)
      .SetTarget(movedtg)
      .SetOperation(movedop)
      .Register();

  // Cards that Special Summon an unseen monster from the Deck are not offered while this stands.
  PlayerEffect(c, LOCATION_MZONE, CARD_EHERO_BLAZEMAN, Side::You).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10158145
