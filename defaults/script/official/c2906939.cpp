// Target face-down cards you control: add as many Ashtra cards with different names from your
// Deck to your hand, except Field Spells, then send the targets to the Graveyard. When cards become
// face-down while you control a face-up Ashtra monster and another face-down card: target 1 card
// on the field; return it to the hand. Each once per turn.
#include "families/ashtra.h"

namespace c2906939 {

constexpr Passcode id = 2906939;

static bool thfilter(Card c) {
  return ashtra::IsMember(c) && !c.IsFieldSpell() && c.IsAbleToHand();
}

// Built afresh at activation and again at resolution, so a Deck that changed in between is judged
// as it now stands.
static Group searchable(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where(thfilter));
}

static bool sendable(Card c) { return c.IsFacedown() && c.IsAbleToGrave(); }

static bool thtg(const Call& call) {
  Query facedown = Own(call.tp, LOCATION_ONFIELD).Where(sendable);
  Group pool = searchable(call);
  if (call.chkc) return facedown.Matches(call.chkc);
  if (call.IsProbe()) return !pool.empty() && step::CanTarget(call, facedown);
  // The cap is the number of different names, not of cards: three copies of one name and one of
  // another allow at most 2 targets, however many face-down cards there are.
  int most = pool.GetClassCount(&Card::GetCode);
  Group targets = step::Target(call.tp, HINTMSG_TOGRAVE, facedown, 1, most);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(targets.size(), call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(targets, call.tp));
  return true;
}

static void thop(const Call& call) {
  // Targets that were turned face-up or lost since activation drop out, and the search shrinks
  // with them: 3 targeted and 1 flipped means 2 cards to add.
  Group targets = Duel::GetTargetCards(call.e).Filter(&Card::IsFacedown);
  int count = targets.size();
  if (count == 0) return;
  Group pool = searchable(call);
  // The search is all or nothing: with 2 targets left but only 1 name in the Deck, nothing is
  // added and nothing is sent.
  if (pool.GetClassCount(&Card::GetCode) < count) return;
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = count, .max = count, .check = aux::dncheck, .hint = HINTMSG_ATOHAND});
  // The targets go to the Graveyard only if every picked card was moved by the search; a smaller
  // count ends the effect here.
  if (picked.size() != count || Duel::SendtoHand(picked, REASON_EFFECT) != count) return;
  Duel::ConfirmCards(call.Opponent(), picked);
  Duel::ShuffleHand(call.tp);
  // Separates the two moves, so that the send counts as happening after the add and not together
  // with it.
  Duel::BreakEffect();
  Duel::SendtoGrave(targets, REASON_EFFECT);
}

// Cards in the event group are left out of both checks. A monster just Set cannot serve as the
// other face-down card, and an Ashtra monster just summoned face-up cannot serve as the required
// member.
static bool rthcon(const Call& call) {
  auto outside = [eg = call.eg](Card c) { return !eg.IsContains(c); };
  auto member = [&](Card c) { return c.IsFaceup() && ashtra::IsMember(c) && outside(c); };
  auto hidden = [&](Card c) { return c.IsFacedown() && outside(c); };
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(member)) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(hidden));
}

// One summon event can cover several monsters; a single face-down one among them is enough.
static bool spsuccesscon(const Call& call) { return call.eg.IsExists(&Card::IsFacedown); }

// The previous position matters: a monster that was already face-down and only changed its battle
// position does not count.
static bool changeposcon(const Call& call) {
  return call.eg.IsExists(
      [](Card c) { return c.IsFacedown() && c.IsPreviousPosition(POS_FACEUP); });
}

static bool rthtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND,
                                Both(LOCATION_ONFIELD).Where(&Card::IsAbleToHand), 1, 1, call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  // The clones below keep this count limit, so the four events share one use per turn.
  Effect bounce = OptionalTrigger(c, LOCATION_FZONE, EVENT_MSET)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_TOHAND)
                      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1, {id, 1})
                      .SetCondition(rthcon)
                      .SetTarget(rthtg)
                      .SetOperation(step::SendTargetsToHand)
                      .Register();
  // SetCondition replaces the cloned condition, so rthcon has to be joined in again here and for
  // position changes. The Spell and Trap Set clone keeps it unchanged.
  bounce.Clone()
      .SetCode(EVENT_SPSUMMON_SUCCESS)
      .SetCondition(aux::AND(spsuccesscon, rthcon))
      .Register();
  bounce.Clone().SetCode(EVENT_SSET).Register();
  bounce.Clone().SetCode(EVENT_CHANGE_POS).SetCondition(aux::AND(changeposcon, rthcon)).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ASHTRA}};
}

}  // namespace c2906939
