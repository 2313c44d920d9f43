// FLIP: you can add 1 Subterror card from your Deck to your hand, except a card of this name. You
// can use this effect of this card's name only once per turn. You can target 1 other face-up
// monster on the field; change it and this card to face-down Defense Position. If you control
// another face-up Subterror card, you can use this effect as a Quick Effect instead. You can use
// this effect of this card's name only once per turn.
#include "families/subterror.h"

namespace c16428514 {

constexpr Passcode id = 16428514;

static bool searched(Card c) { return subterror::Is(c) && !c.IsCode(id); }

static bool has_other_subterror(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_ONFIELD)
          .Where([](Card c) { return c.IsFaceup() && subterror::Is(c); })
          .Except(call.Handler()));
}

static bool poscon(const Call& call) { return !has_other_subterror(call); }

static bool postg(const Call& call) {
  Card c = call.Handler();
  Query others =
      Both(LOCATION_MZONE).Except(c).Where([](Card t) { return t.IsFaceup() && t.IsCanTurnSet(); });
  if (call.chkc) return step::CanTarget(call, others);
  if (call.IsProbe()) return c.IsFaceup() && c.IsCanTurnSet() && step::CanTarget(call, others);
  Group pair = step::Target(call.tp, HINTMSG_POSCHANGE, others);
  pair.AddCard(c);
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.cards = pair, .count = 2, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void posop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc) return;
  Group pair = Group(c);
  pair.AddCard(tc);
  Duel::ChangePosition(pair, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetType(EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP | EFFECT_TYPE_TRIGGER_O)
      .Does(action::Search(Yours(LOCATION_DECK, searched)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  Effect turn = Ignition(c, LOCATION_MZONE)
                    .SetDescription(aux::Stringid(id, 1))
                    .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
                    .SetProperty(EFFECT_FLAG_CARD_TARGET)
                    .SetCountLimit(1, {id, 1})
                    .SetCondition(poscon)
                    .SetTarget(postg)
                    .SetOperation(posop)
                    .Register();
  turn.Clone()
      .SetType(EFFECT_TYPE_QUICK_O)
      .SetCode(EVENT_FREE_CHAIN)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(has_other_subterror)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SUBTERROR}};
}

}  // namespace c16428514
