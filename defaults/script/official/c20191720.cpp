// While this card in your hand is not revealed, you can target 1 Gouki monster of another name you
// control; Special Summon this card, and if you do, return that monster to the hand. You can target
// 1 Gouki Link monster in your Graveyard; return it to the Extra Deck, then you can add 1 Gouki
// monster from your Graveyard to your hand. You can use each effect of this card's name once per
// turn.
#include "families/gouki.h"

namespace c20191720 {

constexpr Passcode id = 20191720;

static bool spcost(const Call& call) { return !call.Handler().IsPublic(); }

static bool spfilter(Card c) {
  return gouki::IsFaceupMonster(c) && !c.IsCode(id) && c.IsAbleToHand();
}

static bool sptg(const Call& call) {
  Query returned = Own(call.tp, LOCATION_MZONE).Where(spfilter);
  if (call.chkc) return returned.Matches(call.chkc);
  if (call.IsProbe()) return step::CanSummonSelf(call) && step::CanTarget(call, returned);
  Group targets = step::Target(call.tp, HINTMSG_RTOHAND, returned);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SendtoHand(tc, REASON_EFFECT);
}

static bool tdfilter(Card c) { return gouki::Is(c) && c.IsLinkMonster() && c.IsAbleToExtra(); }

static bool tdtg(const Call& call) {
  Query links = Own(call.tp, LOCATION_GRAVE).Where(tdfilter);
  if (call.IsProbe()) return step::CanTarget(call, links);
  Group targets = step::Target(call.tp, HINTMSG_TODECK, links);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !tc.IsLocation(LOCATION_EXTRA)) {
    return;
  }
  Query added = step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return gouki::IsMonster(c) && c.IsAbleToHand();
  }));
  Card card = step::OfferFollowUp(call.tp, aux::Stringid(id, 2), HINTMSG_ATOHAND, added);
  if (card) step::AddToHand(call.tp, Group(card));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GOUKI}};
}

}  // namespace c20191720
