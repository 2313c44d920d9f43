// Activate this card; if activated in answer to a Special Summon, you can apply this card's effect
// to it as it resolves. Each time your opponent Special Summons a monster face-up while you control
// a face-up Ninja monster: its ATK becomes half its current ATK.
#include "families/ninja.h"

namespace c2148918 {

constexpr Passcode id = 2148918;

static Filter faceup_opposing(Player tp) {
  return [tp](Card c) { return c.IsFaceup() && c.IsControler(tp.Opponent()); };
}

static bool atkcon(const Call& call) {
  return call.eg.IsExists(faceup_opposing(call.tp)) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(ninja::IsFaceupMonster));
}

// The summoned monsters are kept as they arrived, for the trigger and for the activation that
// answers their summon: one that has moved on since is no longer one of them, though it may stand
// on the field again.
static bool trigcon(const Call& call) {
  return atkcon(call) && step::KeepEventCards(call, [](Card) { return true; });
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetCard(step::KeptEventCards(call, call.eg));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(call.eg));
  return true;
}

static void atkop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  for (Card tc : Duel::GetTargetCards(call.e).Filter(faceup_opposing(call.tp))) {
    step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, Half(tc.GetAttack()));
  }
}

// In answer to a Special Summon, the player may have the activation do what the trigger does.
static bool acttg(const Call& call) {
  if (call.IsProbe()) return true;
  call.e.SetLabel(0);
  call.e.SetCategory(CATEGORY_NONE);
  std::optional<Duel::Event> summon = Duel::CheckEvent(EVENT_SPSUMMON_SUCCESS);
  if (!summon) return true;
  Call answer = call;
  answer.event_id = summon->id;
  answer.eg = step::KeptEventCards(answer, summon->eg);
  answer.ep = summon->ep;
  answer.ev = summon->ev;
  answer.re = summon->re;
  answer.r = summon->r;
  answer.rp = summon->rp;
  if (!atkcon(answer) || !atktg(answer.AsProbe()) ||
      !Duel::SelectYesNo(call.tp, aux::SystemString(94))) {
    return true;
  }
  call.e.SetCategory(CATEGORY_ATKCHANGE);
  call.e.SetLabel(1);
  return atktg(answer);
}

static void activate(const Call& call) {
  if (call.e.GetLabel() == 1) atkop(call);
}

static void initial_effect(Card c) {
  Effect activation = Activation(c)
                          .SetHintTiming(TIMING_SPSUMMON)
                          .SetTarget(acttg)
                          .SetOperation(activate)
                          .Register();
  step::KeepEventCardsFor(activation, EVENT_SPSUMMON_SUCCESS, [](Card, Player) { return true; });

  ForcedTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(trigcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NINJA}}; }

}  // namespace c2148918
