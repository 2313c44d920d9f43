// Each time this card declares an attack, it gains 500 ATK. If this card is destroyed and sent from
// the field to the Graveyard: you can Special Summon 1 Level 1 monster with 0 ATK and DEF from your
// Deck, with its effects negated; destroy it during your next End Phase.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c27971137 {

constexpr Passcode id = 27971137;

static void atkop(const Call& call) {
  Card c = call.Handler();
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool spcon(const Call& call) {
  return graveyard_arrivals::WasOnField(call) && call.Handler().IsReason(REASON_DESTROY);
}

static Query zeroes(const Call& call) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_DECK).Where([e, tp](Card c) {
    return c.GetLevel() == 1 && c.GetAttack() == 0 && c.IsDefenseBelow(0) &&
           c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, zeroes(call)); }

// Label 1 of the watcher keeps the monster's field id: one that left and was summoned again, by
// another copy say, bears the same flag but is a new card.
constexpr int kSummoned = 1;

static bool descon(const Call& call) {
  Card monster = step::StillKept(call.e, kSummoned);
  return Duel::IsTurnPlayer(call.tp) && Duel::GetTurnCount() != call.e.GetLabel() && monster &&
         monster.GetFlagEffect(id) != 0;
}

static void desop(const Call& call) { Duel::Destroy(call.e.GetLabelObject<Card>(), REASON_EFFECT); }

static void spop(const Call& call) {
  Player tp = call.tp;
  if (!step::HasRoom(tp)) return;
  Card monster = step::SelectOne(tp, HINTMSG_SPSUMMON, zeroes(call));
  if (!monster || Duel::SpecialSummon(monster, tp) == 0) return;
  Card c = call.Handler();
  monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  step::NegateMonster(c, monster);
  // Summoned in the player's own End Phase, it lasts until the next one.
  bool own_end_phase = Duel::IsTurnPlayer(tp) && Duel::IsPhase(PHASE_END);
  Effect watch = DuelWatcher(c, EVENT_PHASE + PHASE_END)
                     .SetCountLimit(1)
                     .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                     .SetLabel(own_end_phase ? Duel::GetTurnCount() : 0)
                     .SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN, own_end_phase ? 2 : 1)
                     .SetCondition(descon)
                     .SetOperation(desop);
  step::Keep(watch, monster, kSummoned).RegisterFor(tp);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_ATTACK_ANNOUNCE).SetOperation(atkop).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27971137
