// Pendulum Zone: once per turn, while you control a face-up Magician Pendulum or Odd-Eyes monster,
// when your opponent's Spell effect resolves, you can negate it, then destroy this card. You can
// discard 1 other Magician Pendulum, Odd-Eyes or Performapal monster; Special Summon this card from
// your hand. If this card is Special Summoned: you can add 1 Pendulum monster with 2500 ATK from
// your Deck to your hand. You can target 1 face-up Pendulum card you control; destroy it, then you
// can add 1 face-up Pendulum monster from your Extra Deck to your hand. Each once per turn by name.
#include "families/magician.h"

namespace c1186447 {

constexpr Passcode id = 1186447;

static bool is_kin(Card m) { return magician::IsPendulumMagician(m) || m.IsSetCard(SET_ODD_EYES); }

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsSpellEffect() &&
         Duel::IsChainDisablable(call.ev) && !Duel::HasFlagEffect(call.tp, id) &&
         Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE).Where([](Card m) { return m.IsFaceup() && is_kin(m); }));
}

static void negop(const Call& call) {
  Card c = call.Handler();
  if (!Duel::SelectEffectYesNo(call.tp, c, aux::Stringid(id, 3))) return;
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  if (!Duel::NegateEffect(call.ev)) return;
  Duel::BreakEffect();
  Duel::Destroy(c, REASON_EFFECT);
}

static bool discarded(Card m) {
  return m.IsMonster() && (is_kin(m) || m.IsSetCard(SET_PERFORMAPAL));
}

static Query returnable(Player tp) {
  return magician::FaceupInExtra(tp,
                                 [](Card m) { return m.IsPendulumMonster() && m.IsAbleToHand(); });
}

static bool destg(const Call& call) {
  Query pendulums = Own(call.tp, LOCATION_MZONE | LOCATION_PZONE).Where([](Card p) {
    return p.IsFaceup() && p.IsType(TYPE_PENDULUM);
  });
  if (call.IsProbe()) return step::CanTarget(call, pendulums);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, pendulums);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Query extra = returnable(call.tp);
  if (!Duel::IsExistingMatchingCard(extra) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 4)))
    return;
  Card card = step::SelectFollowUp(call.tp, HINTMSG_ATOHAND, extra);
  if (card) step::AddToHand(call.tp, card);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Watcher(c, LOCATION_PZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::DiscardOther(discarded))
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card m) { return m.IsPendulumMonster() && m.IsAttack(2500); }),
          action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_MAGICIAN, SET_ODD_EYES, SET_PERFORMAPAL}};
}

}  // namespace c1186447
