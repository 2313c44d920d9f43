// Choose one: discard a WATER card to destroy 1 face-up monster of the opponent; or destroy a FIRE
// card in your hand, then you can draw 1 card. If only the opponent controls a monster: banish this
// card from the Graveyard to Special Summon a Level 7 or 8 WATER or FIRE monster from there. Each
// once per turn by name.
#include "card_script.h"

namespace c17151328 {

constexpr Passcode id = 17151328;

enum Mode { kUnchosen, kDestroyMonster, kDestroyInHand };

struct Chosen {
  int choice = kUnchosen;
};

static bool cfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_WATER) && c.IsDiscardable() && c.IsAbleToGraveAsCost();
}

static Query monsters(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static Query fire_cards(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsAttribute(ATTRIBUTE_FIRE); });
}

// Answers the probe, or has the mode chosen unless it already is.
static bool choose_mode(const Call& call, bool can_discard) {
  bool monster = can_discard && Duel::IsExistingTarget(monsters(call));
  bool in_hand = Duel::IsExistingMatchingCard(fire_cards(call));
  if (!call.IsProbe() && call.e.GetChainData<Chosen>().choice == kUnchosen) {
    call.e.GetChainData<Chosen>().choice = Duel::SelectEffect(
        call.tp, {{monster, aux::Stringid(id, 2)}, {in_hand, aux::Stringid(id, 3)}});
  }
  return monster || in_hand;
}

static bool cost(const Call& call) {
  bool can_discard = Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(cfilter));
  bool has_mode = choose_mode(call, can_discard);
  if (!call.IsProbe() && call.e.GetChainData<Chosen>().choice == kDestroyMonster) {
    Duel::DiscardHand(call.tp, cfilter, 1, 1, REASON_DISCARD | REASON_COST);
  }
  return has_mode;
}

static bool target(const Call& call) {
  if (call.chkc) return monsters(call).Matches(call.chkc);
  bool has_mode = choose_mode(call, true);
  if (call.IsProbe()) return has_mode;
  if (call.e.GetChainData<Chosen>().choice == kDestroyMonster) {
    call.e.SetCategory(CATEGORY_DESTROY).SetProperty(EFFECT_FLAG_CARD_TARGET);
    return step::TargetAndDeclareForPlayer(call, CATEGORY_DESTROY, HINTMSG_DESTROY, monsters(call));
  }
  call.e.SetCategory(CATEGORY_DESTROY | CATEGORY_DRAW).SetProperty(EFFECT_FLAG_NONE);
  Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.tp, LOCATION_HAND));
  Duel::SetPossibleOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void activate(const Call& call) {
  if (call.e.GetChainData<Chosen>().choice == kDestroyMonster) {
    if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
    return;
  }
  Card fire = step::SelectOne(call.tp, HINTMSG_DESTROY, fire_cards(call));
  if (fire && Duel::Destroy(fire, REASON_EFFECT) > 0 && Duel::IsPlayerCanDraw(call.tp) &&
      step::AskFollowUp(call.tp, aux::Stringid(id, 4))) {
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0;
}

static bool spfilter(Card c) {
  return c.IsLevel({7, 8}) && c.IsAttribute(ATTRIBUTE_WATER | ATTRIBUTE_FIRE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter), {},
                                 action::Declared::kActivatingPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17151328
