// 3 monsters, including a Maliss monster. You can target 1 of your banished Maliss cards; shuffle
// it into the Deck, then banish 1 card on the field. You can use this effect of this card's name
// only once per turn. While this card points to a monster, that effect's activation and effect
// cannot be negated. If this card is banished: you can pay 900 LP; Special Summon it, and its ATK
// becomes double. You can use this effect of this card's name only once per turn.
#include "families/maliss.h"

namespace c21848500 {

constexpr Passcode id = 21848500;

static bool has_maliss(const Group& g, const AsMaterial& as) {
  return g.IsExists([&as](Card c) { return c.IsSetCard(SET_MALISS, as); });
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && maliss::Is(c) && c.IsAbleToDeck();
  });
}

static Query banished(const Call&) { return Both(LOCATION_ONFIELD).Where(&Card::IsAbleToRemove); }

static bool rmtg(const Call& call) {
  if (call.chkc) return returned(call).Matches(call.chkc) && call.chkc->IsCanBeEffectTarget(call.e);
  if (call.IsProbe()) {
    return step::CanTarget(call, returned(call)) && Duel::IsExistingMatchingCard(banished(call));
  }
  Group target = step::Target(call.tp, HINTMSG_TODECK, returned(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, PLAYER_EITHER, LOCATION_ONFIELD));
  return true;
}

static void rmop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
}

// The card that activated the effect points to a monster: the same card, not one that it became
// after leaving the field and coming back.
static bool guarded(Effect, int link) {
  Effect activated = Duel::GetChainInfo(link).triggering_effect;
  if (!activated || activated.GetLabel() != static_cast<int>(id)) return false;
  Card c = activated.GetHandler();
  return c.IsRelateToEffect(activated) && c.GetLinkedGroupCount() > 0;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummonStep(c, call.tp)) {
    Effect doubled = SingleEffect(c, EFFECT_SET_ATTACK)
                         .SetValue(c.GetAttack() * 2)
                         .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE);
    c.RegisterEffect(doubled, true);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 3, .max = 3, .check = has_maliss});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetLabel(id)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  aux::GlobalCheck(id, [c] {
    Effect inactivate = FieldEffect(c, EFFECT_CANNOT_INACTIVATE).SetValue(guarded);
    Duel::RegisterEffect(inactivate, PLAYER_0);
    Duel::RegisterEffect(inactivate.Clone().SetCode(EFFECT_CANNOT_DISEFFECT), PLAYER_0);
  });

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::PayLP(900))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MALISS}};
}

}  // namespace c21848500
