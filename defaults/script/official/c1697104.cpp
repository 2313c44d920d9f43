// Cannot be Normal Summoned or Set. Must be Special Summoned by a card effect. When your opponent
// activates a Trap Card while you control no monsters: you can Special Summon this card from your
// hand and the named monster from your hand, Deck or Graveyard, negate the activation and destroy
// that card. During the End Phase, banish the monsters so summoned.
#include "card_script.h"

namespace c1697104 {

constexpr Passcode id = 1697104;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE;

static bool condition(const Call& call) {
  return call.ep == call.Opponent() && aux::CanNegateTrapCard(call) &&
         (Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 ||
          Duel::IsPlayerAffectedByEffect(call.tp, CARD_PSYFRAME_LAMBDA));
}

static Query partners(const Call& call) {
  auto is_partner = [](Card c) { return c.IsCode(CARD_PSYFRAME_DRIVER); };
  return step::GraveGuarded(call, Own(call.tp, kPlaces).Where(is_partner));
}

static bool target(const Call& call) {
  if (call.IsProbe())
    return !call.Handler().IsStatus(STATUS_CHAINING) &&
           step::CanSummonSelfAndOne(call, partners(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, kPlaces));
  return step::DeclareNegateAndDestroy(call);
}

static Group still_tagged(Effect e) {
  return e.GetLabelObject<Group>().Filter(
      [tag = e.GetLabel()](Card c) { return c.GetFlagEffectLabel(id) == tag; });
}

static bool rmcon(const Call& call) {
  if (!still_tagged(call.e).empty()) return true;
  call.e.Reset();
  return false;
}

static void rmop(const Call& call) {
  Duel::Remove(still_tagged(call.e), POS_FACEUP, REASON_EFFECT);
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !step::CanSummonAtOnce(call.tp, 2)) return;
  Card partner =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, partners(call).Where(step::Summonable(call)));
  if (!partner) return;
  int tag = c.GetFieldID();
  Group pair = Group::FromCards({partner, c});
  for (Card monster : pair) {
    if (Duel::SpecialSummonStep(monster, call.tp)) {
      monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = tag});
    }
  }
  Duel::SpecialSummonComplete();
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(tag)
      .SetLabelObject(pair)
      .SetCondition(rmcon)
      .SetOperation(rmop)
      .RegisterFor(call.tp);
  step::NegateAndDestroy(call);
}

static void initial_effect(Card c) {
  c.EnableUnsummonable();
  c.AddMustBeSpecialSummonedByCardEffect();

  Quick(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_PSYFRAME_DRIVER}};
}

}  // namespace c1697104
