// 2 HERO monsters
// If a HERO monster is Normal or Special Summoned to your field in a zone this card points to:
// target 1 Fusion Spell or Change Quick-Play Spell in your Graveyard; Set it to your field. You can
// only use this effect of this card's name once per turn. If this card is sent to the Graveyard by
// battle, or is destroyed by your opponent's card while you control it: you can Special Summon 1
// HERO monster from your hand.
#include "families/hero.h"

namespace c1948619 {

constexpr Passcode id = 1948619;

static bool setcon(const Call& call) {
  Group linked = call.Handler().GetLinkedGroup();
  return call.eg.IsExists([&](Card c) {
    return c.IsFaceup() && hero::IsMonster(c) && c.IsControler(call.tp) && linked.IsContains(c);
  });
}

static bool setfilter(Card c) {
  bool fusion = c.IsSpell() && c.IsSetCard(SET_FUSION);
  bool change = c.IsType(TYPE_QUICKPLAY) && c.IsSetCard(SET_CHANGE);
  return (fusion || change) && c.IsSSetable();
}

static bool settg(const Call& call) {
  Query spells = Own(call.tp, LOCATION_GRAVE).Where(setfilter);
  return step::TargetAndDeclareIfAny(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, spells);
}

static bool spcon(const Call& call) {
  return call.Handler().IsReason(REASON_BATTLE) || aux::dogcon(call);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_HERO), .min = 2, .max = 2});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(step::SSetTarget)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Does(action::Summon(Yours(LOCATION_HAND, hero::IsMonster), {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_HERO, SET_FUSION, SET_CHANGE}};
}

}  // namespace c1948619
