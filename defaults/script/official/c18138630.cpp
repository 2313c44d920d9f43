// Its name is that of another card while in the Spell & Trap Zone or the Graveyard. Once per turn:
// discard 1 card; draw 1 card and reveal it. If it is an Edge Imp monster, you can destroy 1 card
// on the field; otherwise place 1 card from your hand on the top or bottom of the Deck. If this
// card is sent to the Graveyard: you can target 1 face-up monster your opponent controls; its ATK
// is halved until the end of this turn.
#include "card_script.h"

namespace c18138630 {

constexpr Passcode id = 18138630;
constexpr Passcode kBorrowedName = 70245411;

static void drop(const Call& call) {
  Group field = Duel::GetFieldGroup(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD);
  if (!step::RelatedSelf(call)) return;
  if (Duel::Draw(call.tp, 1, REASON_EFFECT) == 0) return;
  Card drawn = Duel::GetOperatedGroup().GetFirst();
  Duel::ConfirmCards(call.Opponent(), drawn);
  if (drawn.IsMonster() && drawn.IsSetCard(SET_EDGE_IMP)) {
    if (Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
      Card card = step::SelectOne(call.tp, HINTMSG_DESTROY, field);
      if (card) {
        Duel::HintSelection(card);
        Duel::Destroy(card, REASON_EFFECT);
      }
    }
  } else {
    Duel::ShuffleHand(call.tp);
    Card card = step::SelectOne(call.tp, HINTMSG_TODECK,
                                Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToDeck));
    int place = Duel::SelectOption(call.tp, {aux::Stringid(id, 3), aux::Stringid(id, 4)});
    if (card) Duel::SendtoDeck(card, place == 0 ? SEQ_DECKTOP : SEQ_DECKBOTTOM, REASON_EFFECT);
  }
  Duel::ShuffleHand(call.tp);
}

static bool atktg(const Call& call) {
  Query faceup = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.chkc) return faceup.Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, faceup);
  step::Target(call.tp, HINTMSG_FACEUP, faceup);
  return true;
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc)
    step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, Half(tc.GetAttack()),
               RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_SZONE | LOCATION_GRAVE)
      .SetValue(kBorrowedName)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_DESTROY)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1)
      .SetCost(Cost::DiscardOther())
      .Does(action::DrawUntargeted(1))
      .SetOperation(drop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kBorrowedName},
          .listed_series = {SET_EDGE_IMP}};
}

}  // namespace c18138630
