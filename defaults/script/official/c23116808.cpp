// If you control a face-up FIRE monster, you can Special Summon this card from your hand. If
// summoned this way: destroy 1 face-up FIRE monster you control. Once per turn, during your Standby
// Phase: Special Summon 1 Fireball Token. You can Tribute 1 other FIRE monster; this card gains 500
// ATK until the end of this turn.
#include "card_script.h"

namespace c23116808 {

// Registers one hand summon procedure and three effects that act from the monster zone, each built
// from the small condition, cost, target and operation callbacks above the registration. The
// procedure and the destruction trigger are linked only by a summon value: the procedure sets 1,
// and the trigger's condition looks for it. Targets and costs are settled at activation, while the
// operations test the board again at resolution.
constexpr Passcode id = 23116808;

static bool fire(Card c) { return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_FIRE); }

static bool selfspcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(fire));
}

// The added 1 is the value set on the hand procedure in initial_effect, so a Special Summon by
// other means does not trigger the destruction. Change both together.
static bool descon(const Call& call) {
  return call.Handler().IsSummonType(SUMMON_TYPE_SPECIAL + 1);
}

static bool destg(const Call& call) {
  Query mine = Own(call.tp, LOCATION_MZONE).Where(fire);
  // When a single card is offered as a target, this repeats the zone, controller and filter tests
  // of the query, so the two must stay in step.
  if (call.chkc)
    return call.chkc->IsLocation(LOCATION_MZONE) && call.chkc->IsControler(call.tp) &&
           fire(call.chkc);
  // The trigger is mandatory, so the probe passes even with no FIRE monster to target; desop then
  // relies on its null test.
  if (call.IsProbe()) return true;
  Group target = step::Target(call.tp, HINTMSG_DESTROY, mine);
  return step::Declare(call, CATEGORY_DESTROY, TheCards(target));
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // The target may have changed attribute, face or controller since it was chosen, in which case
  // it is spared.
  if (tc && fire(tc) && tc.IsControler(call.tp)) Duel::Destroy(tc, REASON_EFFECT);
}

static const Duel::MonsterData kFireball = {.code = TOKEN_FIREBALL,
                                            .type = TYPES_TOKEN,
                                            .attack = 100,
                                            .defense = 100,
                                            .level = 1,
                                            .race = RACE_PYRO,
                                            .attribute = ATTRIBUTE_FIRE};

static bool tkcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool tktg(const Call& call) {
  if (call.IsProbe()) return true;
  step::DeclareTokens(call.tp, 1);
  return true;
}

static void tkop(const Call& call) {
  // The target step promises a token without checking for space, so a full zone or a summoning ban
  // is handled here and ends the effect quietly.
  if (!step::HasRoom(call.tp) || !Duel::IsPlayerCanSpecialSummonMonster(
                                     call.tp, kFireball, {.position = POS_FACEUP_DEFENSE})) {
    return;
  }
  Card token = Duel::CreateToken(call.tp, TOKEN_FIREBALL);
  Duel::SpecialSummon(token, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static bool atkcost(const Call& call) {
  TributeOptions fire_other = {.filter = [](Card c) { return c.IsAttribute(ATTRIBUTE_FIRE); },
                               .except = call.Handler()};
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, fire_other);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, fire_other), REASON_COST);
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  // No count limit is set on this effect, so gains add up: two Tributes in one turn give 1000.
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(500)
      .SetReset(RESETS_STANDARD_DISABLE_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, selfspcon)
      .SetDescription(aux::Stringid(id, 0))
      .SetValue(1)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1)
      .SetCondition(tkcon)
      .SetTarget(tktg)
      .SetOperation(tkop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCost(atkcost)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {TOKEN_FIREBALL}};
}

}  // namespace c23116808
