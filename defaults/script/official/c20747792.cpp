// When this card is Normal Summoned: you can add 1 Magician Girl monster from your Deck to your
// hand. Once per turn, when this card is targeted by your opponent's card effect, or by an
// opponent's monster's attack: you can change this card's battle position, and if you do, Special
// Summon 1 Magician Girl card from your Deck, except a card of this name.
#include "card_script.h"

namespace c20747792 {

constexpr Passcode id = 20747792;

static bool IsMagicianGirl(Card c) { return c.IsSetCard(SET_MAGICIAN_GIRL); }

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return IsMagicianGirl(c) && !c.IsCode(id) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(called(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  int changed = Duel::ChangePosition(c, {.faceup_attack = POS_FACEUP_DEFENSE,
                                         .facedown_attack = POS_FACEUP_DEFENSE,
                                         .faceup_defense = POS_FACEUP_ATTACK,
                                         .facedown_defense = POS_FACEUP_ATTACK});
  if (changed == 0 || !step::HasRoom(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (card) Duel::SpecialSummon(card, call.tp);
}

static bool targeted_con(const Call& call) {
  return call.eg.IsContains(call.Handler()) && call.rp == call.Opponent();
}

static bool attacked_con(const Call& call) {
  // Only the card the attack is still on: one that left and came back is a new card, though the
  // battle's records still name it.
  Card attacker = step::BattlingAttacker();
  return step::BattlingDefender() == call.Handler() && attacker &&
         attacker.IsControler(call.Opponent());
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return IsMagicianGirl(t) && t.IsMonster(); }),
          action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();

  Effect targeted = Quick(c, LOCATION_MZONE, EVENT_BECOME_TARGET)
                        .SetDescription(aux::Stringid(id, 1))
                        .SetCategory(CATEGORY_SPECIAL_SUMMON)
                        .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE)
                        .SetCondition(targeted_con)
                        .SetTarget(sptg)
                        .SetOperation(spop)
                        .Register();
  targeted.Clone()
      .SetDescription(aux::Stringid(id, 2))
      .SetCode(EVENT_BE_BATTLE_TARGET)
      .SetCondition(attacked_con)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MAGICIAN_GIRL}};
}

}  // namespace c20747792
