// If this card is sent to the Graveyard: you can add 1 Level 4 Insect monster from your Deck to
// your hand. If it is a Normal Monster, you can then Special Summon it, and then destroy 1 face-up
// monster on the field with ATK equal to or higher than it. You can only use this effect once per
// turn.
#include "card_script.h"

namespace c17535764 {

constexpr Passcode id = 17535764;

static Query insects(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsLevel(4) && c.IsRace(RACE_INSECT) && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, insects(call));
}

static void operation(const Call& call) {
  Player tp = call.tp;
  Card added = step::SelectOne(tp, HINTMSG_ATOHAND, insects(call));
  if (!added || Duel::SendtoHand(added, REASON_EFFECT) == 0) return;
  Duel::ConfirmCards(call.Opponent(), added);
  if (!added.IsType(TYPE_NORMAL) || !added.IsCanBeSpecialSummoned(call.e, tp) ||
      !Duel::SelectYesNo(tp, aux::Stringid(id, 1))) {
    return;
  }
  Duel::BreakEffect();
  if (Duel::SpecialSummon(added, tp) == 0) return;
  int attack = added.GetAttack();
  Group stronger =
      Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(aux::FaceupFilter([attack](Card c) {
        return c.IsAttackAbove(attack);
      })));
  if (stronger.size() == 0 || !Duel::SelectYesNo(tp, aux::Stringid(id, 2))) return;
  Card victim = step::SelectOne(tp, HINTMSG_DESTROY, stronger);
  if (!victim) return;
  Duel::BreakEffect();
  Duel::HintSelection(victim);
  Duel::Destroy(victim, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17535764
