// 1 Level 8 LIGHT Dragon + 1 Level 8 DARK Dragon. Must be Fusion Summoned. It is also DARK on the
// field. Once per chain, when a Spell, Trap or monster effect is activated: it loses exactly 1000
// ATK and DEF, and negates the activation. If the opponent destroys it: you can target a Dragon in
// your Graveyard and Special Summon it.
#include "card_script.h"

namespace c19652159 {

constexpr Passcode id = 19652159;
constexpr int kLoss = 1000;

static MaterialFilter dragon_of(Attribute attribute) {
  return [attribute](Card c, const AsMaterial& as) {
    return c.IsLevel(8) && c.IsAttribute(attribute, as) && c.IsRace(RACE_DRAGON, as);
  };
}

static bool negcon(const Call& call) {
  return call.re.IsHasType(EFFECT_TYPE_ACTIVATE) || call.re.IsMonsterEffect();
}

// Where losses become gains it would grow without end, so there it answers only once in the turn.
static bool negtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.HasFlagEffect(id);
  if (c.IsHasEffect(EFFECT_REVERSE_UPDATE)) c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  Duel::SetOperationInfo(CATEGORY_NEGATE, {.cards = call.eg, .count = 1});
  return true;
}

static void negop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || c.IsStatus(STATUS_BATTLE_DESTROYED)) return;
  int attack = c.GetAttack();
  int defense = c.GetDefense();
  if (attack < kLoss || defense < kLoss) return;
  Effect loss = step::Give(c, c, EFFECT_UPDATE_ATTACK, -kLoss,
                           RESET_EVENT | RESETS_STANDARD_DISABLE, EFFECT_FLAG_COPY_INHERIT);
  loss.Clone().SetCode(EFFECT_UPDATE_DEFENSE).RegisterOn(c);
  bool paid = c.GetAttack() == attack - kLoss && c.GetDefense() == defense - kLoss;
  if (paid && Duel::GetCurrentChain() == call.ev + 1) Duel::NegateActivation(call.ev);
}

static bool spcon(const Call& call) {
  return call.rp == call.Opponent() && call.Handler().IsPreviousControler(call.tp);
}

static bool spfilter(Card c) { return c.IsRace(RACE_DRAGON); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {dragon_of(ATTRIBUTE_LIGHT), dragon_of(ATTRIBUTE_DARK)});
  c.AddMustBeFusionSummoned();

  SingleEffect(c, EFFECT_ADD_ATTRIBUTE).WhileIn(LOCATION_MZONE).SetValue(ATTRIBUTE_DARK).Register();

  ForcedQuick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE | CATEGORY_NEGATE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19652159
