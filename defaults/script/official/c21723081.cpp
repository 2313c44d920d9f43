// Once per turn by name, while you control a face-up card named in this text or a Fusion Monster
// made with it: in your turn, target 1 of your banished Union monsters; put it on the bottom of the
// Deck and draw 1 card. In your opponent's turn, discard any number of cards and target as many
// cards your opponent controls; destroy them.
#include "card_script.h"

namespace c21723081 {

constexpr Passcode id = 21723081;
constexpr Passcode kLeader = 91998119;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && (c.IsCode(kLeader) || (c.IsMonster() && c.IsType(TYPE_FUSION) &&
                                                  c.ListsCodeAsMaterial(kLeader)));
  }));
}

static Query unions(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_UNION) && c.IsAbleToDeck();
  });
}

static Query opposing(const Call& call) { return Opposing(call.tp, LOCATION_ONFIELD); }

static bool can_return(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::IsPlayerCanDraw(call.tp, 1) &&
         step::CanTarget(call, unions(call));
}

static bool can_destroy(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) &&
         Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsDiscardable(); })) &&
         step::CanTarget(call, opposing(call));
}

static bool target(const Call& call) {
  if (call.chkc) {
    return step::CanTarget(call, call.e.GetLabel() == 1 ? unions(call) : opposing(call));
  }
  if (call.IsProbe()) return can_return(call) || can_destroy(call);
  if (can_return(call)) {
    call.e.SetLabel(1);
    call.e.SetCategory(CATEGORY_TODECK | CATEGORY_DRAW);
    Group target = step::Target(call.tp, HINTMSG_TODECK, unions(call));
    Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(target));
    return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  }
  call.e.SetLabel(2);
  call.e.SetCategory(CATEGORY_DESTROY);
  int most = Duel::GetTargetCount(opposing(call));
  int discarded = Duel::DiscardHand(
      call.tp, [](Card c) { return c.IsDiscardable(); }, 1, most, REASON_COST | REASON_DISCARD);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, opposing(call), discarded);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static void operation(const Call& call) {
  if (call.e.GetLabel() == 2) {
    Duel::Destroy(Duel::GetTargetCards(call.e), REASON_EFFECT);
    return;
  }
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKBOTTOM, REASON_EFFECT) == 0 ||
      !tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  step::DrawTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kLeader},
          .listed_card_types = {TYPE_UNION}};
}

}  // namespace c21723081
