// 73956664 + 2 Aqua monsters. Cannot be used as Fusion Material. If this card is Special Summoned,
// or if an Aqua monster you control is sent to the Graveyard by a card effect while this card is on
// the field: you can target 1 card your opponent controls; shuffle it into the Deck. You can use
// this effect of this card's name only once per turn. If this card is sent to the Graveyard by a
// card effect: you can Special Summon it, then send 1 Tearlaments card from your Deck to the
// Graveyard. You can use this effect of this card's name only once per turn.
#include "card_script.h"

namespace c28226490 {

constexpr Passcode id = 28226490;
constexpr Passcode kMaterial = 73956664;

static bool tdtg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToDeck);
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group target = step::Target(call.tp, HINTMSG_TODECK, cards);
  Duel::SetOperationInfo(
      CATEGORY_TODECK,
      {.cards = target, .count = 1, .player = call.Opponent(), .param = LOCATION_ONFIELD});
  return true;
}

static void tdop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool aqua_con(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsRace(RACE_AQUA) && c.IsReason(REASON_EFFECT) && c.IsControler(tp);
  });
}

static bool by_effect(const Call& call) { return call.Handler().IsReason(REASON_EFFECT); }

static Query tearlaments_in_deck(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_TEARLAMENTS) && c.IsAbleToGrave();
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) && Duel::IsExistingMatchingCard(tearlaments_in_deck(call.tp));
  }
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  if (Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, tearlaments_in_deck(call.tp))) {
    Duel::SendtoGrave(sent, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, {{kMaterial, 1}, {material::OfRace(RACE_AQUA), 2}});

  SingleEffect(c, EFFECT_CANNOT_BE_FUSION_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();

  Effect shuffle = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_TODECK)
                       .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                       .SetCountLimit(1, {id, 0})
                       .SetTarget(tdtg)
                       .SetOperation(tdop)
                       .Register();
  shuffle.Clone()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetCode(EVENT_TO_GRAVE)
      .SetRange(LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP,
                   EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCondition(aqua_con)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(by_effect)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kMaterial},
          .listed_series = {SET_TEARLAMENTS}};
}

}  // namespace c28226490
