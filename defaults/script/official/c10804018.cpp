// If this card is Ritual Summoned while a face-up 25801745 is on your field or in your Graveyard:
// you can draw 2 cards, then discard 1 card. When a monster declares an attack, while a LIGHT
// Warrior or Dragon Ritual Monster is in that battle: you can send 1 random card from your
// opponent's hand to the Graveyard. During your opponent's End Phase: you can add 1 LIGHT card
// from your Graveyard to your hand. You can only use each effect of this card's name once per
// turn.
#include "families/voiceless_voice.h"

namespace c10804018 {

constexpr Passcode id = 10804018;
constexpr Passcode kRitualSpell = 39114494;

static bool drcon(const Call& call) { return call.Handler().IsRitualSummoned(); }

// The hub is asked for only as the effect is activated.
static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 2) &&
           voiceless_voice::HubIn(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE);
  }
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 2);
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  if (step::DrawTargetPlayer() != 2) return;
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static bool hdcon(const Call& call) {
  for (Card c : {Duel::GetBattleMonster(call.tp), Duel::GetBattleMonster(call.Opponent())}) {
    if (c && c.IsFaceup() && voiceless_voice::IsServedRitual(c)) return true;
  }
  return false;
}

static bool hdtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  return true;
}

static void hdop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.tp), REASON_DISCARD | REASON_EFFECT);
}

static bool thcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static Query lights(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, lights(call), PLAYER_0);
}

static void thop(const Call& call) { step::AddToHand(call.tp, lights(call)); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_HANDES)
      .SetCountLimit(1, {id, 1})
      .SetCondition(hdcon)
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 2})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualSpell, voiceless_voice::kHub}};
}

}  // namespace c10804018
