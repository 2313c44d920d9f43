// This card gains 100 ATK for each face-down card in your Extra Deck. You can target 1 monster you
// control; place it at the bottom of the Deck, and if you do, Special Summon this card from your
// hand. If this card is Special Summoned: you can either place 1 card with the dreaming name from
// your Deck face-up in your Extra Deck, or change 1 other face-up monster on the field to face-down
// Defense Position. You can use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c16893370 {

constexpr Passcode id = 16893370;

static int atkval(Effect e, Card) {
  Player p = e.GetHandler().GetControler();
  return 100 * Duel::GetMatchingGroupCount(Own(p, LOCATION_EXTRA).Where(&Card::IsFacedown));
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsAbleToDeck() && Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, returned(call));
  if (call.IsProbe()) {
    return step::CanTarget(call, returned(call)) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Group g = step::Target(call.tp, HINTMSG_TODECK, returned(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(g, call.tp));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler(), call.tp));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKBOTTOM, REASON_EFFECT) == 0 ||
      !tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  step::SummonSelf(call);
}

static Query dreaming(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(CARD_DREAMING_NEMLERIA) && !c.IsForbidden();
  });
}

static Query turnable(const Call& call) {
  return Both(LOCATION_MZONE)
      .Where([](Card c) { return c.IsFaceup() && c.IsCanTurnSet(); })
      .Except(call.Handler());
}

static bool optg(const Call& call) {
  bool place = Duel::IsExistingMatchingCard(dreaming(call));
  bool turn = Duel::IsExistingMatchingCard(turnable(call));
  if (call.IsProbe()) return place || turn;
  int option =
      Duel::SelectEffect(call.tp, {{place, aux::Stringid(id, 2)}, {turn, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_NONE);
  } else {
    call.e.SetCategory(CATEGORY_POSITION | CATEGORY_SET);
    Duel::SetOperationInfo(CATEGORY_POSITION,
                           {.count = 1, .player = PLAYER_ALL, .param = POS_FACEDOWN_DEFENSE});
  }
  return true;
}

static void opop(const Call& call) {
  if (call.e.GetLabel() == 1) {
    Card card = step::SelectOne(call.tp, aux::Stringid(id, 4), dreaming(call));
    if (card) Duel::SendtoExtraP(card, REASON_EFFECT, call.tp);
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_FACEUP, turnable(call));
  if (!monster) return;
  Duel::HintSelection(monster);
  Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(optg)
      .SetOperation(opop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_DREAMING_NEMLERIA}};
}

}  // namespace c16893370
