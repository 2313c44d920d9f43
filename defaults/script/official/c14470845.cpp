// Special Summon 2 Ojama Tokens (Beast/LIGHT/Level 2/ATK 0/DEF 1000) to your opponent's field in
// Defense Position. They cannot be Tributed for a Tribute Summon. Each time one is destroyed, its
// controller takes 300 damage. Except during the turn this card was sent to the Graveyard: you can
// banish this card from your Graveyard; Special Summon 2 Ojama monsters with different names from
// your Deck.
#include "families/ojama.h"

namespace c14470845 {

constexpr Passcode id = 14470845;

static Group summonable(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
        return c.IsSetCard(SET_OJAMA) && summonable(c);
      }));
}

static bool can_summon(const Call& call) {
  return !step::IsOneAtATime(call.tp) && step::HasRoom(call.tp, 2) &&
         summonable(call).GetClassCount(&Card::GetCode) >= 2;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return can_summon(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!can_summon(call)) return;
  Group picked = aux::SelectUnselectGroup(
      call.tp, summonable(call), {.min = 2, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  if (picked.size() != 2) return;
  Duel::SpecialSummon(picked, call.tp);
  Duel::ConfirmCards(call.Opponent(), picked);
}

static void initial_effect(Card c) {
  ojama::AddTokenActivation(c, 2, TOKEN_OJAMA_DUO);

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_OJAMA},
          .listed_series = {SET_OJAMA}};
}

}  // namespace c14470845
