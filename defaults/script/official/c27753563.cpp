// Pay 1000 Life Points and target 1 face-up monster you control: it gains 1000 ATK until the end of
// your opponent's turn. Until then, when it destroys an opponent's monster by battle, you can
// reveal the bottom card of your Deck and put it on the top or bottom; if it is a Dragon, Dinosaur,
// Sea Serpent or Wyrm, draw 1 card for every 1000 ATK it has, then gain 1000 Life Points for each
// card drawn.
#include <algorithm>

#include "families/statistic_changes.h"

namespace c27753563 {

constexpr Passcode id = 27753563;
constexpr ResetFlags kOpponentsEndPhase = RESET_PHASE | PHASE_END | RESET_OPPO_TURN;

// The trigger's label and its flag's are the field id that the monster had when it was boosted: a
// monster that was returned to the hand and summoned again, and boosted again by another copy,
// bears the same flag but not this one's. The flag outlasts the monster's move to the Graveyard.
static bool drcon(Effect e) {
  Card boosted = e.GetLabelObject<Card>();
  std::vector<int> marks = boosted.GetFlagEffectLabels(id);
  return boosted.IsRelateToBattle() && boosted.IsStatus(STATUS_OPPO_BATTLE) &&
         std::ranges::find(marks, e.GetLabel()) != marks.end();
}

static bool drtg(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0 && Duel::IsPlayerCanDraw(call.tp);
}

static void drop(const Call& call) {
  Group deck = Duel::GetFieldGroup(call.tp, LOCATION_DECK);
  if (deck.empty()) return;
  Card bottom = deck.GetMinGroup(&Card::GetSequence).cards.GetFirst();
  Duel::ConfirmCards(call.tp, bottom);
  Duel::ConfirmCards(call.Opponent(), bottom);
  if (Duel::SelectOption(call.tp, {aux::Stringid(id, 2), aux::Stringid(id, 3)}) == 0) {
    Duel::MoveSequence(bottom, SEQ_DECKTOP);
  }
  if (!bottom.IsRace(RACE_DRAGON | RACE_DINOSAUR | RACE_SEASERPENT | RACE_WYRM) ||
      !bottom.IsAttackAbove(1000))
    return;
  int drawn = Duel::Draw(call.tp, bottom.GetAttack() / 1000, REASON_EFFECT);
  if (drawn == 0) return;
  Duel::BreakEffect();
  Duel::Recover(call.tp, drawn * 1000, REASON_EFFECT);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  const int mark = tc.GetRealFieldID();
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 1000,
             RESET_EVENT | RESETS_STANDARD | kOpponentsEndPhase);
  Effect::CreateEffect(call.Handler())
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_RECOVER | CATEGORY_DRAW)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetCode(EVENT_BATTLE_DESTROYING)
      .SetLabel(mark)
      .SetLabelObject(tc)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .SetReset(kOpponentsEndPhase)
      .RegisterFor(call.tp);
  tc.RegisterFlagEffect(
      id, RESET_EVENT | RESET_TOFIELD | RESET_TOHAND | RESET_TURN_SET | kOpponentsEndPhase,
      {.label = mark});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(statistic_changes::TargetYourFaceupMonster)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27753563
