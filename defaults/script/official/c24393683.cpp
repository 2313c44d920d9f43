// You can reveal CARD_SUSHIP_SHARI in your hand; show 3 GUNKAN monsters from your Deck: you (if you
// revealed) or your opponent picks 1 of them, which you add to your hand. You can banish this card
// from your Graveyard, except the turn it was sent there, and target 3 GUNKAN monsters in your
// Graveyard: shuffle them into the Deck, then draw 1 card.
#include "card_script.h"

namespace c24393683 {

// Registers two effects: an activation that searches the Deck, and a quick effect from the
// Graveyard that recycles three monsters for a draw. In the first, thcost leaves 1 or 0 in the
// effect's label to say whether a card was revealed, and thop reads it to decide who picks.
constexpr Passcode id = 24393683;

// A card that is already public cannot be revealed again, so it does not count.
static bool sharifilter(Card c) { return c.IsCode(CARD_SUSHIP_SHARI) && !c.IsPublic(); }

static bool monsterfilter(Card c) {
  return c.IsSetCard(SET_GUNKAN) && c.IsMonster() && c.IsAbleToHand();
}

static bool thcost(const Call& call) {
  // The reveal is optional, so the cost can be paid even with nothing to show.
  if (call.IsProbe()) return true;
  Query shari = Own(call.tp, LOCATION_HAND).Where(sharifilter);
  if (Duel::IsExistingMatchingCard(shari) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    Group revealed = step::Select(call.tp, HINTMSG_CONFIRM, shari, 1, 1);
    Duel::ConfirmCards(call.Opponent(), revealed);
    Duel::ShuffleHand(call.tp);
    call.e.SetLabel(1);
  } else {
    // Written on refusal as well, so that a 1 from an earlier activation cannot carry over.
    call.e.SetLabel(0);
  }
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe())
    return Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_DECK).Where(monsterfilter)) >= 3;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_DECK).Where(monsterfilter);
  // Counted again because the Deck may have changed since activation; with only 2 left, nothing is
  // shown or added.
  if (Duel::GetMatchingGroupCount(monsters) < 3) return;
  Group shown = step::Select(call.tp, HINTMSG_ATOHAND, monsters, 3, 3);
  Duel::ConfirmCards(call.Opponent(), shown);
  // Only the chooser varies: the picked card goes to call.tp's hand either way.
  Player chooser = call.e.GetLabel() == 1 ? call.tp : call.Opponent();
  Group picked = step::Select(chooser, HINTMSG_ATOHAND, shown, 1, 1);
  step::AddToHand(call.tp, picked);
}

static bool tdfilter(Card c) {
  return c.IsSetCard(SET_GUNKAN) && c.IsMonster() && c.IsAbleToDeck() && c.IsCanBeEffectTarget();
}

static bool tdtg(const Call& call) {
  // The three targets are chosen as a set, so no single card is accepted as a replacement target.
  if (call.chkc) return false;
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where(tdfilter);
  if (call.IsProbe())
    return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsExistingTarget(monsters, 3);
  Group targets = step::Target(call.tp, HINTMSG_TODECK, monsters, 3, 3);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets, call.tp));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void tdop(const Call& call) {
  // Targets that have left since are dropped and the rest still resolve: if 1 of the 3 is gone,
  // the other 2 are returned and the draw follows.
  Group targets = Duel::GetChainInfo().target_cards.Filter(
      [e = call.e](Card c) { return c.IsRelateToEffect(e); });
  if (targets.empty()) return;
  // The draw depends on at least one card having been returned.
  if (step::ReturnToDeck(call.tp, targets) == 0) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_SUSHIP_SHARI},
          .listed_series = {SET_GUNKAN}};
}

}  // namespace c24393683
