// Pendulum Zone: target any number of face-up Dark Contract cards you control; destroy them, then
// Special Summon this card, and you can raise or lower its Level by the number destroyed (once per
// turn by name). While this card is in the Monster Zone, you cannot Special Summon, except DDD
// monsters. If this card on the field is used as material for a DDD Fusion, Synchro, Xyz or Link
// Summon, that monster gains this effect (once per turn by name): once per turn, target 1 card on
// the field; shuffle 1 face-up Dark Contract card from your field or Graveyard into the Deck, then
// destroy the target, and if you do, gain 1000 LP.
#include "families/dd.h"

namespace c25857977 {

constexpr Passcode id = 25857977;

static bool faceup_contract(Card c) { return c.IsFaceup() && dd::IsContract(c); }

static Query contracts(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where(faceup_contract);
}

static bool sptg(const Call& call) {
  if (call.chkc) return contracts(call).Matches(call.chkc);
  Group pool =
      Duel::GetMatchingGroup(contracts(call).Where([](Card c) { return c.IsCanBeEffectTarget(); }));
  Pick pick = {.min = 1, .max = static_cast<int>(pool.size()), .check = aux::ChkfMMZ(call.tp, 1)};
  if (call.IsProbe()) {
    return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp) &&
           aux::CanSelectGroup(pool, pick);
  }
  pick.hint = HINTMSG_DESTROY;
  Group picked = aux::SelectUnselectGroup(call.tp, pool, pick);
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(picked));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler(), call.tp));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  int destroyed = Duel::Destroy(targets, REASON_EFFECT);
  if (Duel::SpecialSummon(c, call.tp, {.position = POS_FACEUP}) == 0) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  bool raise = c.IsLevel(1)
                   ? (Duel::SelectOption(call.tp, {aux::Stringid(id, 2)}), true)
                   : Duel::SelectOption(call.tp, {aux::Stringid(id, 2), aux::Stringid(id, 3)}) == 0;
  step::Give(c, c, EFFECT_UPDATE_LEVEL, raise ? destroyed : -destroyed,
             RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool matcon(const Call& call) {
  Card c = call.Handler();
  Card summoned = c.GetReasonCard();
  return (call.r & (REASON_FUSION | REASON_SYNCHRO | REASON_XYZ | REASON_LINK)) &&
         c.IsPreviousLocation(LOCATION_ONFIELD) && summoned && dd::IsDDD(summoned);
}

static bool returnable(Card c) { return faceup_contract(c) && c.IsAbleToDeck(); }

static bool grtg(const Call& call) {
  if (call.chkc) return call.chkc->IsOnField();
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(Both(LOCATION_ONFIELD)) &&
           Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(returnable));
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, 1000));
  return true;
}

static void grop(const Call& call) {
  Card returned = step::SelectOne(
      call.tp, HINTMSG_TODECK, Own(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(returnable));
  if (!returned) return;
  if (Duel::SendtoDeck(returned, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !returned.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Duel::BreakEffect();
  Duel::Recover(call.tp, 1000, REASON_EFFECT);
}

static void matop(const Call& call) {
  Card c = call.Handler();
  Card summoned = c.GetReasonCard();
  Effect granted = Ignition(summoned, LOCATION_MZONE)
                       .SetDescription(aux::Stringid(id, 4))
                       .SetCategory(CATEGORY_TODECK | CATEGORY_RECOVER | CATEGORY_DESTROY)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET)
                       .SetCountLimit(1)
                       .SetTarget(grtg)
                       .SetOperation(grop)
                       .SetReset(RESET_EVENT | RESETS_STANDARD);
  summoned.RegisterEffect(granted, /*forced=*/true);
  Effect hint = SingleEffect(summoned, EFFECT_NONE)
                    .SetDescription(aux::Stringid(id, 5))
                    .SetProperty(EFFECT_FLAG_SINGLE_RANGE | EFFECT_FLAG_CLIENT_HINT)
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  summoned.RegisterEffect(hint, /*forced=*/true);
  if (!summoned.IsType(TYPE_EFFECT)) {
    Effect type = SingleEffect(c, EFFECT_ADD_TYPE)
                      .SetValue(TYPE_EFFECT)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
    summoned.RegisterEffect(type, /*forced=*/true);
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card monster) { return !dd::IsDDD(monster); })
      .Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_EVENT_PLAYER)
      .SetCountLimit(1, {id, 1})
      .SetCondition(matcon)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_DDD, SET_DARK_CONTRACT}};
}

}  // namespace c25857977
