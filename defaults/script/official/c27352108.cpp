// When an opponent's monster declares a direct attack: Special Summon this card from the hand in
// Attack Position; this turn it cannot be destroyed by battle, and the damage you take from its
// battles is halved. Once per turn by name, if sent to the Graveyard as Link Material: target 1
// other DARK monster there; add it to the hand, and your opponent can add 1 monster from their
// Graveyard to their hand.
#include "families/battle_summons.h"

namespace c27352108 {

constexpr Passcode id = 27352108;
constexpr SummonOptions kInAttackPosition = {.position = POS_FACEUP_ATTACK};

static void spop(const Call& call) {
  if (!step::SummonSelfWith(call, kInAttackPosition)) return;
  Effect survival = SingleEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
                        .SetDescription(aux::SystemString(3000))
                        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                        .SetValue(1)
                        .SetReset(RESETS_STANDARD_PHASE_END)
                        .Register();
  survival.Clone()
      .SetCode(EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetValue(aux::ChangeBattleDamage(Side::You, HALF_DAMAGE))
      .Register();
}

static bool thcon(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && (call.r & REASON_LINK) == REASON_LINK;
}

static Query recoverable(Player player) {
  return Own(player, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  Query dark = recoverable(call.tp)
                   .Where([](Card c) { return c.IsAttribute(ATTRIBUTE_DARK); })
                   .Except(call.Handler());
  if (call.IsProbe()) return step::CanTarget(call, dark);
  Group chosen = step::Target(call.tp, HINTMSG_ATOHAND, dark);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(chosen, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.Opponent(), LOCATION_GRAVE));
  return true;
}

static void thop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) {
    Duel::SendtoHand(tc, REASON_EFFECT);
    Duel::ShuffleHand(call.tp);
  }
  Player opponent = call.Opponent();
  Query theirs = step::GraveGuarded(call, recoverable(opponent));
  if (!Duel::IsExistingMatchingCard(theirs) || !Duel::SelectYesNo(opponent, aux::Stringid(id, 2)))
    return;
  Group chosen = step::Select(opponent, HINTMSG_ATOHAND, theirs);
  Duel::HintSelection(chosen);
  Duel::SendtoHand(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  battle_summons::SummonFromHand(c, id, EVENT_ATTACK_ANNOUNCE, kInAttackPosition,
                                 action::Declared::kActivatingPlayer)
      .SetCondition(aux::OpponentAttacksDirectly)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27352108
