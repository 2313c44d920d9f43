// Cannot be Special Summoned, except from your hand by banishing 1 Malefic card from your Extra
// Deck, and only while no other card of this name is face-up on the field. Destroy it while no
// 27564031 is face-up on the field. Once per turn: you can send 1 Malefic card from your Deck to
// the Graveyard; return 1 of your banished Level 8 Synchro Monsters to the Extra Deck, and then you
// can Special Summon it. For the rest of this turn only Malefic monsters you control can attack.
#include "families/malefic.h"

namespace c16958382 {

constexpr Passcode id = 16958382;

static bool alone_of_its_name(Effect, Card) {
  return !Duel::IsExistingMatchingCard(
      Both(LOCATION_ONFIELD).Where([](Card c) { return c.IsFaceup() && c.IsCode(id); }));
}

static bool falls(Effect) {
  return !Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(malefic::kWorld);
  })) && !Duel::IsEnvironment(malefic::kWorld);
}

static Query synchros(Player tp) {
  return Own(tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsSynchroMonster() && c.IsLevel(8) && c.IsAbleToExtra();
  });
}

static bool tetg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOEXTRA, synchros(call.tp), PLAYER_0);
}

static bool non_malefic(Effect, Card c) { return !malefic::Is(c); }

static void teop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(non_malefic)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 0));

  Group picked = step::Select(call.tp, HINTMSG_TODECK, synchros(call.tp));
  if (picked.empty()) return;
  Duel::HintSelection(picked);
  Card synchro = picked.GetFirst();
  if (Duel::SendtoDeck(synchro, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (Duel::GetLocationCountFromEx(call.tp, {}, synchro) > 0 &&
      synchro.IsLocation(LOCATION_EXTRA) && synchro.IsCanBeSpecialSummoned(call.e, call.tp) &&
      step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    Duel::SpecialSummon(synchro, call.tp);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  aux::AddMaleficSummonProcedure(c, 0, LOCATION_EXTRA, alone_of_its_name);
  malefic::AddSummonCondition(c);
  malefic::AddSelfDestruction(c, falls);

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCost(Cost::ToGrave(Yours(LOCATION_DECK, malefic::Is)))
      .SetTarget(tetg)
      .SetOperation(teop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {malefic::kWorld},
          .listed_series = {SET_MALEFIC}};
}

}  // namespace c16958382
