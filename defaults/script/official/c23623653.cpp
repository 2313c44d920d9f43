// You can Special Summon this card only once per turn. You can discard this card; Normal Summon 1
// Ritual Beast card from your hand. If a face-up Ritual Beast card you control would be destroyed
// by battle or card effect, you can banish this card from your field or Graveyard instead. If this
// card is banished: you can Special Summon 1 Ritual Beast card from your Deck, except one of this
// card's name. You can use each effect of this card's name only once per turn.
#include "families/ritual_beast.h"

namespace c23623653 {

constexpr Passcode id = 23623653;
constexpr StringId kReplaceQuestion = aux::SystemString(96);

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Except(call.Handler()).Where([](Card c) {
    return ritual_beast::Is(c) && c.IsSummonable(NormalSummonOptions{});
  });
}

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call));
  Duel::SetOperationInfo(CATEGORY_SUMMON, {.count = 1});
  return true;
}

static void sumop(const Call& call) { step::NormalSummonOne(call.tp, summonable(call)); }

static bool protects(Effect e, Card c) {
  return c.IsFaceup() && c.IsOnField() && ritual_beast::Is(c) &&
         c.IsControler(e.GetHandlerPlayer()) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         !c.IsReason(REASON_REPLACE);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.IsStatus(STATUS_DESTROY_CONFIRMED) && c.IsAbleToRemove() &&
           call.eg.IsExists([e = call.e](Card card) { return protects(e, card); });
  }
  return Duel::SelectEffectYesNo(call.tp, c, kReplaceQuestion);
}

static void repop(const Call& call) {
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_EFFECT | REASON_REPLACE);
}

static Query from_deck(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return ritual_beast::Is(c) && !c.IsCode(id); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, from_deck(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, from_deck(call)); }

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();

  Watcher(c, LOCATION_MZONE | LOCATION_GRAVE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1, {id, 1})
      .SetTarget(reptg)
      .SetValue(protects)
      .SetOperation(repop)
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_RITUAL_BEAST}};
}

}  // namespace c23623653
