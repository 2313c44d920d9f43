// While you control a face-up monster with 0 ATK or 0 DEF: you can Special Summon this card from
// your hand. You can reveal 3 Xyz monsters of different Ranks from your Extra Deck, then target 1
// other card on the field; destroy it and this card. You can banish this card from your Graveyard;
// detach 1 material from a monster you control, then you can Special Summon 1 monster with 0 ATK or
// 0 DEF from your hand or Graveyard. You can use each effect of this card's name only once per
// turn.
#include "families/conditional_self_summons.h"

namespace c28968609 {

constexpr Passcode id = 28968609;

static bool zero(Card c) { return c.IsAttack(0) || c.IsDefense(0); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup).Where(zero));
}

static Group revealable(Player tp) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_EXTRA).Where([](Card c) { return c.IsType(TYPE_XYZ) && !c.IsPublic(); }));
}

static Pick three_ranks() {
  return {.min = 3, .check = aux::dpcheck(&Card::GetRank), .hint = HINTMSG_CONFIRM};
}

static bool descost(const Call& call) {
  Group pool = revealable(call.tp);
  if (call.IsProbe()) return pool.size() >= 3 && aux::CanSelectGroup(pool, three_ranks());
  Group revealed = aux::SelectUnselectGroup(call.tp, pool, three_ranks());
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleExtra(call.tp);
  return true;
}

static bool destg(const Call& call) {
  Query others = Both(LOCATION_ONFIELD).Except(call.Handler());
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, others);
  Group destroyed = step::Target(call.tp, HINTMSG_DESTROY, others).Clone();
  destroyed.AddCard(call.Handler());
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(destroyed));
  return true;
}

static void desop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc) return;
  Group both(tc);
  both.AddCard(c);
  Duel::Destroy(both, REASON_EFFECT);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::CheckRemoveOverlayCard(call.tp, Side::You, 1, REASON_EFFECT);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  if (Duel::RemoveOverlayCard(call.tp, Side::You, 1, 1, REASON_EFFECT) == 0) return;
  if (!step::HasRoom(call.tp)) return;
  Query monsters = step::GraveGuarded(
      call, Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(zero).Where(step::Summonable(call)));
  if (Card monster =
          step::OfferFollowUp(call.tp, aux::Stringid(id, 3), HINTMSG_SPSUMMON, monsters)) {
    Duel::SpecialSummon(monster, call.tp);
  }
}

static void initial_effect(Card c) {
  conditional_self_summons::SelfSummon(c, spcon)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 2})
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28968609
