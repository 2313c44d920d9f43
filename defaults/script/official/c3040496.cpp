// 1 Tuner + 1 or more non-Tuner monsters. If this card is Synchro Summoned: you can excavate the
// top 5 cards of your Deck; you can add 1 LIGHT or DARK card among them to your hand, and send the
// rest to the Graveyard. You can banish 1 LIGHT and 1 DARK monster from your hand, field or
// Graveyard: Special Summon this card from your Graveyard, but banish it when it leaves the
// field. Each effect once per turn.
#include "families/chaos.h"

namespace c3040496 {

constexpr Passcode id = 3040496;

static bool thfilter(Card c) { return c.IsAbleToHand() && chaos::IsLightOrDark(c); }

static bool exctg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.tp, 5);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void excop(const Call& call) {
  if (!Duel::IsPlayerCanDiscardDeck(call.tp, 5)) return;
  Duel::ConfirmDecktop(call.tp, 5);
  Group revealed = Duel::GetDecktopGroup(call.tp, 5);
  if (revealed.empty()) return;
  Duel::DisableShuffleCheck();
  if (revealed.IsExists(thfilter) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    Card added = step::SelectOne(call.tp, HINTMSG_ATOHAND, revealed.Filter(thfilter));
    step::AddToHand(call.tp, added);
    Duel::ShuffleHand(call.tp);
    revealed.RemoveCard(added);
  }
  Duel::SendtoGrave(revealed, REASON_EFFECT | REASON_EXCAVATE);
}

static Group payable(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND | LOCATION_GRAVE | LOCATION_MZONE)
                                    .Where([](Card c) {
                                      return chaos::IsLightOrDark(c) && c.IsAbleToRemoveAsCost() &&
                                             (c.IsLocation(LOCATION_HAND) ||
                                              aux::SpElimFilter(c, {.faceup = true}));
                                    })
                                    .Except(call.Handler()));
}

static Pick pair(Player tp) {
  GroupCheck zone = aux::ChkfMMZ(tp, 1);
  GroupCheck light_and_dark = chaos::OneLightOneDark();
  return {.min = 2,
          .check =
              [zone, light_and_dark](const Group& g) {
                Verdict verdict = light_and_dark(g);
                return verdict.ok ? zone(g) : verdict;
              },
          .hint = HINTMSG_REMOVE};
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return aux::CanSelectGroup(payable(call), pair(call.tp));
  Duel::Remove(aux::SelectUnselectGroup(call.tp, payable(call), pair(call.tp)), POS_FACEUP,
               REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp) > 0) step::BanishOnLeaving(c, c);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return call.Handler().IsSynchroSummoned(); })
      .SetTarget(exctg)
      .SetOperation(excop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c3040496
