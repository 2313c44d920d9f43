// 2 Effect Monsters, including a Pendulum Monster. If Link Summoned to an Extra Monster Zone: pay
// 1200 Life Points; add 1 Pendulum Monster from the Deck to the hand. For the rest of the turn,
// until you Pendulum Summon, you cannot activate monster effects and the cards in your Pendulum
// Zones are negated. Once per turn by name, if you Pendulum Summon monsters of 2 different original
// Levels to zones that this card points to: target 2 cards on the field; destroy them.
#include "card_script.h"

namespace c22125101 {

constexpr Passcode id = 22125101;

static bool thcon(Effect e) {
  return e.GetHandler().IsLinkSummoned() && e.GetHandler().IsInExtraMZone();
}

static bool thfilter(Card c) {
  return c.IsType(TYPE_PENDULUM) && c.IsMonster() && c.IsAbleToHand();
}

static Filter pendulum_summoned_by(Player tp) {
  return [tp](Card c) { return c.IsSummonPlayer(tp) && c.IsPendulumSummoned(); };
}

// The watcher's label object is the lock, and the lock's is the negation.
static void lift_restrictions(const Call& call) {
  if (!call.eg.IsExists(pendulum_summoned_by(call.tp))) return;
  Effect lock = call.e.GetLabelObject<Effect>();
  lock.GetLabelObject<Effect>().Reset();
  lock.Reset();
  call.e.Reset();
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(thfilter));
  Effect lock = step::LockPlayer(call, EFFECT_CANNOT_ACTIVATE, aux::Stringid(id, 2))
                    .SetValue([](Effect, Effect re) { return re.IsMonsterEffect(); });
  Effect negation = FieldEffect(call.Handler(), EFFECT_DISABLE)
                        .SetTargetRange(LOCATION_PZONE, LOCATION_NONE)
                        .SetReset(RESET_PHASE | PHASE_END)
                        .RegisterFor(call.tp);
  lock.SetLabelObject(negation);
  DuelWatcher(call.Handler(), EVENT_SPSUMMON_SUCCESS)
      .SetLabelObject(lock)
      .SetOperation(lift_restrictions)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool descon(const Call& call) {
  if (call.eg.IsContains(call.Handler())) return false;
  Group arrived = aux::zptgroup(call.eg, pendulum_summoned_by(call.tp), call.Handler());
  return arrived.Filter(&Card::HasLevel).GetClassCount(&Card::GetOriginalLevel) > 1;
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_ONFIELD), 2);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT),
                         .min = 2,
                         .max = 2,
                         .check = material::Including(material::OfType(TYPE_PENDULUM))});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .SetCost(Cost::PayLP(1200))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22125101
