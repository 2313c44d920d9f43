// 2+ Cyberse monsters. Once per turn, before damage calculation, if this card attacks: you can
// inflict damage to your opponent equal to this card's ATK; your opponent takes no battle damage
// from that battle. Once per turn, if this card is destroyed by a card effect: you can destroy 1
// monster your opponent controls. Once per turn, during the Standby Phase of the next turn after
// this Link Summoned card was destroyed and sent to the Graveyard: you can Special Summon it.
#include "card_script.h"

namespace c24882256 {

constexpr Passcode id = 24882256;

static bool damcon(const Call& call) { return Duel::GetAttacker() == call.Handler(); }

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), call.Handler().GetAttack());
}

// The ATK at resolution, whether or not this card is still there.
static void damop(const Call& call) {
  Duel::Damage(Duel::GetChainInfo().target_player, call.Handler().GetAttack(), REASON_EFFECT);
  PlayerEffect(call.Handler(), EFFECT_AVOID_BATTLE_DAMAGE, Side::Opponent)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
}

static bool descon(const Call& call) { return call.Handler().IsReason(REASON_EFFECT); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void desop(const Call& call) {
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_MZONE));
  if (chosen.empty()) return;
  Duel::HintSelection(chosen);
  Duel::Destroy(chosen, REASON_EFFECT);
}

// Marks a Link Summoned copy destroyed and sent to the Graveyard. Destroyed in a Standby Phase, it
// waits for the next one. The mark lasts until the end of the first Standby Phase that is played
// after that, whether or not the card returned there; one that is skipped hands it on.
static void markop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLinkSummoned() || !(call.r & REASON_DESTROY)) return;
  constexpr ResetFlags kReset =
      RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_PLAYED;
  if (Duel::IsPhase(PHASE_STANDBY)) {
    call.e.SetLabel(Duel::GetTurnCount());
    c.RegisterFlagEffect(id, kReset, {.reset_count = 2});
  } else {
    call.e.SetLabel(0);
    c.RegisterFlagEffect(id, kReset, {.reset_count = 1});
  }
}

static bool spcon(const Call& call) {
  Effect mark = call.e.GetLabelObject<Effect>();
  return call.Handler().GetFlagEffect(id) > 0 && mark.GetLabel() != Duel::GetTurnCount();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_CYBERSE), .min = 2});

  OptionalTrigger(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetRange(LOCATION_MZONE)
      .SetCountLimit(1, id)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Effect mark = Watcher(c, EVENT_TO_GRAVE)
                    .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                    .SetOperation(markop)
                    .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::SummonSelf())
      .SetCountLimit(1, {id, 2})
      .SetCondition(spcon)
      .SetLabelObject(mark)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24882256
