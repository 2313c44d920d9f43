// You can discard 1 card; add 2 Megalith monsters from your Deck to your hand, 1 of Level 4 or
// lower and 1 of Level 8 or higher. You can use this effect of this card's name only once per turn.
// Once per turn, when you Ritual Summon a Megalith monster: you can activate 1 of these effects,
// each only once per turn: draw 2 cards, then discard 1 card; or Tribute 1 monster your opponent
// controls.
#include "families/megalith.h"

namespace c29876299 {

// Searches a pair of Megalith monsters for one discard, and answers its player's Ritual Summon of
// a Megalith with a choice of two effects. The search builds its pool when it is offered and again
// when it resolves. The second effect hands its choice from target to operation in the effect's
// label, while flags on the player keep either choice from being taken twice in a turn.
constexpr Passcode id = 29876299;

static bool low(Card c) { return c.IsLevelBelow(4); }
static bool high(Card c) { return c.IsLevelAbove(8); }

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return megalith::Is(c) && c.IsMonster() && (low(c) || high(c)) && c.IsAbleToHand();
  });
}

static const Pick& pair_pick() {
  // With two cards picked, the check holds only for one of each, as no Level is both 4 or lower
  // and 8 or higher: Levels 3 and 8 pass, 4 and 4 fail.
  static const Pick pick = {
      .min = 2,
      .check = [](const Group& g) { return g.IsExists(low) && g.IsExists(high); },
      .hint = HINTMSG_ATOHAND};
  return pick;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    return aux::CanSelectGroup(Duel::GetMatchingGroup(searched(call)), pair_pick());
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(searched(call));
  if (pool.empty()) return;
  Group picked = aux::SelectUnselectGroup(call.tp, pool, pair_pick());
  // Anything short of the full pair adds nothing.
  if (picked.size() == 2) step::AddToHand(call.tp, picked);
}

static bool ritcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && megalith::Is(c) && c.IsSummonPlayer(tp) && c.IsRitualSummoned();
  });
}

static Query tributed(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsReleasableByEffect);
}

// Flag id marks the draw as used and id + 1 the Tribute. They sit on the player, not the card, so
// a second copy is left with the other choice.
static bool can_draw(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, id) && Duel::IsPlayerCanDraw(call.tp, 2);
}

static bool can_tribute(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, id + 1) && Duel::IsExistingMatchingCard(tributed(call));
}

static bool rittg(const Call& call) {
  bool draw = can_draw(call);
  bool tribute = can_tribute(call);
  if (call.IsProbe()) return draw || tribute;
  int option =
      Duel::SelectEffect(call.tp, {{draw, aux::Stringid(id, 2)}, {tribute, aux::Stringid(id, 3)}});
  // ritop reads this back: 1 is the draw, anything else the Tribute.
  call.e.SetLabel(option);
  if (option == 1) {
    // Set on activation, so the choice stays used for the turn even if its operation later does
    // nothing.
    Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
    call.e.SetCategory(CATEGORY_DRAW | CATEGORY_HANDES);
    Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 2));
    Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  } else {
    Duel::RegisterFlagEffect(call.tp, id + 1, RESET_PHASE | PHASE_END);
    call.e.SetCategory(CATEGORY_RELEASE);
    Duel::SetOperationInfo(CATEGORY_RELEASE, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  }
  return true;
}

static void ritop(const Call& call) {
  if (call.e.GetLabel() == 1) {
    // The discard depends on both cards having been drawn.
    if (Duel::Draw(call.tp, 2, REASON_EFFECT) != 2) return;
    Duel::ShuffleHand(call.tp);
    Duel::BreakEffect();
    Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
    return;
  }
  // Chosen at resolution without targeting, so the monsters are looked up afresh.
  Card monster = step::SelectOne(call.tp, HINTMSG_RELEASE, tributed(call));
  if (!monster) return;
  Duel::HintSelection(monster);
  Duel::Release(monster, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard())
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(ritcon)
      .SetTarget(rittg)
      .SetOperation(ritop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MEGALITH}};
}

}  // namespace c29876299
