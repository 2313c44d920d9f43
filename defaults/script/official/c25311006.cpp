// Activate only if your opponent activated a monster effect during the Main Phase this turn. Apply
// 1 of these effects: draw 2 cards; take control of 1 monster your opponent controls until the End
// Phase; or look at your opponent's hand and shuffle 1 card from it into the Deck. You can activate
// only 1 card of this name per turn.
#include "card_script.h"

namespace c25311006 {

constexpr Passcode id = 25311006;

static bool counted(Effect re, Player, int) {
  return !(re.IsMonsterEffect() && Duel::IsMainPhase());
}

static bool condition(const Call& call) {
  return Duel::GetCustomActivityCount(id, call.Opponent(), ACTIVITY_CHAIN) > 0;
}

static Query takeable(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where([](Card c) { return c.IsControlerCanBeChanged(); });
}

static bool target(const Call& call) {
  Player tp = call.tp;
  bool draw = Duel::IsPlayerCanDraw(tp, 2);
  bool control = Duel::IsExistingMatchingCard(takeable(tp));
  bool shuffle = Duel::GetFieldGroupCount(tp, LOCATION_NONE, LOCATION_HAND) > 0;
  if (call.IsProbe()) return draw || control || shuffle;
  int option = Duel::SelectEffect(tp, {{draw, aux::Stringid(id, 1)},
                                       {control, aux::Stringid(id, 2)},
                                       {shuffle, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_DRAW).SetProperty(EFFECT_FLAG_PLAYER_TARGET);
    step::AimAtPlayer(CATEGORY_DRAW, tp, 2);
  } else if (option == 2) {
    call.e.SetCategory(CATEGORY_CONTROL).SetProperty(EFFECT_FLAG_NONE);
    Duel::SetOperationInfo(CATEGORY_CONTROL, {.count = 1, .player = tp});
  } else {
    call.e.SetCategory(CATEGORY_TODECK).SetProperty(EFFECT_FLAG_PLAYER_TARGET);
    Duel::SetTargetPlayer(tp);
    Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(0, call.Opponent(), LOCATION_HAND));
  }
  return true;
}

static void activate(const Call& call) {
  Player tp = call.tp;
  switch (call.e.GetLabel()) {
    case 1:
      step::DrawTargetPlayer();
      break;
    case 2: {
      Card monster = step::SelectOne(tp, HINTMSG_CONTROL, takeable(tp));
      if (!monster) return;
      Duel::HintSelection(monster);
      Duel::GetControl(monster, tp, {.until = PHASE_END, .count = 1});
      break;
    }
    case 3: {
      Player p = Duel::GetChainInfo().target_player;
      Group hand = Duel::GetFieldGroup(p, LOCATION_NONE, LOCATION_HAND);
      if (hand.empty()) return;
      Duel::ConfirmCards(p, hand);
      Card card = step::SelectOne(p, HINTMSG_TODECK, hand);
      if (card) {
        Duel::HintSelection(card);
        Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
      }
      Duel::ShuffleHand(p.Opponent());
      break;
    }
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_CHAIN, counted);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25311006
