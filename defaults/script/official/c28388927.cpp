// If this card is Normal or Special Summoned: you can add 1 Battlewasp monster of another name from
// your Deck to your hand. During either player's turn: you can Tribute 1 other Insect monster, then
// target 1 face-up Effect monster your opponent controls; negate its effects until the end of this
// turn. You can use each effect of this card's name only once per turn.
#include "families/battlewasp.h"

namespace c28388927 {

constexpr Passcode id = 28388927;

static bool thfilter(Card c) { return battlewasp::IsMember(c) && c.IsMonster() && !c.IsCode(id); }

static bool negatable(Card c) { return c.IsFaceup() && c.IsType(TYPE_EFFECT); }

static Query targets(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(negatable);
}

static bool negcost(const Call& call) {
  Group possible = Duel::GetMatchingGroup(
      targets(call).Where([e = call.e](Card c) { return c.IsCanBeEffectTarget(e); }));
  return aux::PayWithTributes(call, {.filter = battlewasp::IsInsect,
                                     .check = aux::ReleaseCheckTarget(possible),
                                     .except = call.Handler()});
}

static bool negtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_NEGATE, targets(call));
}

static void negop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && !tc.IsDisabled()) step::NegateWithLinks(call.Handler(), tc, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(negcost)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BATTLEWASP}};
}

}  // namespace c28388927
