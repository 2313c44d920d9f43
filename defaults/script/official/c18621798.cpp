// Once per turn by name, when a monster effect is activated: destroy another FIRE monster in your
// hand or face-up on your field to negate the activation. If this card is destroyed and sent to the
// Graveyard: target 1 FIRE Beast, Beast-Warrior or Winged Beast monster in your Graveyard, except
// one of this name; Special Summon it with its effects negated, and destroy it during the End
// Phase. Once per turn by name.
#include "families/fire_king.h"

namespace c18621798 {

constexpr Passcode id = 18621798;

static bool negcon(const Call& call) {
  return call.re.IsMonsterEffect() && !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) &&
         Duel::IsChainNegatable(call.ev);
}

static Query fire_monsters(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_HAND).Except(call.Handler()).Where([](Card c) {
    return c.IsMonster() && c.IsAttribute(ATTRIBUTE_FIRE) &&
           (c.IsLocation(LOCATION_HAND) || c.IsFaceup());
  });
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fire_monsters(call));
  Duel::SetOperationInfo(CATEGORY_NEGATE, {.cards = call.eg, .count = 1});
  Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.tp, LOCATION_MZONE | LOCATION_HAND));
  return true;
}

static void negop(const Call& call) {
  if (!Duel::NegateActivation(call.ev)) return;
  Card fire = step::SelectOne(call.tp, HINTMSG_DESTROY, fire_monsters(call));
  if (fire) Duel::Destroy(fire, REASON_EFFECT);
}

static bool spcon(const Call& call) { return call.Handler().IsReason(REASON_DESTROY); }

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) {
        return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACES_BEAST_BWARRIOR_WINGB) &&
               !c.IsCode(id);
      })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanTargetWithRoom(call, revivable(call));
  Group revived = step::Target(call.tp, HINTMSG_SPSUMMON, revivable(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(revived));
  return true;
}

// The End Phase destroys the monster only while it still bears this card's mark; a watcher whose
// monster has moved on goes away.
static bool descon(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  if (monster.GetFlagEffectLabel(id) == call.e.GetLabel()) return true;
  call.e.Reset();
  return false;
}

static void desop(const Call& call) { Duel::Destroy(call.e.GetLabelObject<Card>(), REASON_EFFECT); }

static void spop(const Call& call) {
  Card c = call.Handler();
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp)) {
    int mark = c.GetFieldID();
    for (EffectCode code : {EFFECT_DISABLE, EFFECT_DISABLE_EFFECT}) {
      SingleEffect(c, code)
          .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
          .SetReset(RESET_EVENT | RESETS_STANDARD)
          .RegisterOn(tc);
    }
    tc.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = mark});
    DuelWatcher(c, EVENT_PHASE + PHASE_END)
        .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
        .SetCountLimit(1)
        .SetLabel(mark)
        .SetLabelObject(tc)
        .SetCondition(descon)
        .SetOperation(desop)
        .RegisterFor(call.tp);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c18621798
