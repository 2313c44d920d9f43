// 1 Spellcaster Synchro Monster + 1 Spellcaster. Must first be Fusion Summoned, and then gets 2
// Spell Counters. It gains 1000 ATK for each one on it. Once per turn, remove a Spell Counter from
// your field: target a card on the field and destroy it, or draw 1 card.
#include "card_script.h"

namespace c21113684 {

// Sets up a Fusion Monster whose effects revolve around Spell Counters: a forced trigger places
// them, the ATK bonus counts them, and an ignition effect spends one. That last effect picks its
// mode in target, which stores the choice in the effect's label; operation then reads the label to
// decide whether to destroy or draw, so target has to run first.
constexpr Passcode id = 21113684;
// These follow the order of the options passed to SelectEffect, whose result is compared with them
// and kept as the label.
constexpr int kDestroy = 1, kDraw = 2;

static bool fusion_summoned(Effect e) { return e.GetHandler().IsFusionSummoned(); }

static bool cttg(const Call& call) {
  return step::Declare(call, CATEGORY_COUNTER,
                       {.cards = call.Handler(), .count = 2, .param = COUNTER_SPELL});
}

static void ctop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) c.AddCounter(COUNTER_SPELL, 2);
}

static bool target(const Call& call) {
  // With chkc set, the question is only whether that one card is a legal target, which can hold
  // only in destroy mode, as drawing targets no card.
  if (call.chkc) return call.e.GetLabel() == kDestroy && call.chkc->IsOnField();
  Query cards = Both(LOCATION_ONFIELD);
  bool can_destroy = Duel::IsExistingTarget(cards);
  bool can_draw = Duel::IsPlayerCanDraw(call.tp, 1);
  // A probe returns before the label, category or property is touched.
  if (call.IsProbe()) return can_destroy || can_draw;
  int option = Duel::SelectEffect(
      call.tp, {{can_destroy, aux::Stringid(id, 2)}, {can_draw, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == kDestroy) {
    // Category and property depend on the chosen mode, so they are set here and not at
    // registration.
    call.e.SetCategory(CATEGORY_DESTROY).SetProperty(EFFECT_FLAG_CARD_TARGET);
    step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, cards);
  } else if (option == kDraw) {
    call.e.SetCategory(CATEGORY_DRAW).SetProperty(EFFECT_FLAG_PLAYER_TARGET);
    step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  }
  return true;
}

static void operation(const Call& call) {
  if (call.e.GetLabel() == kDestroy) {
    // If RelatedTarget yields no card, nothing is destroyed.
    if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
  } else if (call.e.GetLabel() == kDraw) {
    step::DrawTargetPlayer();
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.EnableCounterPermit(COUNTER_SPELL);
  MaterialFilter spellcaster = material::OfRace(RACE_SPELLCASTER);
  Fusion::AddProcMix(c, {material::OfType(TYPE_SYNCHRO) & spellcaster, spellcaster});
  c.AddMustFirstBeFusionSummoned();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetCondition(fusion_summoned)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();

  // The bonus is computed from the counters on the card: 2 give 2000 ATK, and spending one of them
  // leaves 1000.
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue([](Effect, Card self) { return 1000 * self.GetCounter(COUNTER_SPELL); })
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(Cost::RemoveCounterFromField(COUNTER_SPELL, 1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .counter_place_list = {COUNTER_SPELL},
          .miracle_synchro_fusion = true};
}

}  // namespace c21113684
