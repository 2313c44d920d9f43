// Shuffle 1 face-up Elemental HERO or Neo-Spacian monster you control into the Deck, then Special
// Summon 1 Elemental HERO or Neo-Spacian monster of another name from your Deck. You can banish
// this card from your Graveyard: shuffle into the Deck 1 CARD_NEOS, or 1 Elemental HERO and 1
// Neo-Spacian, from your Graveyard, then draw 1 card. You can use each effect of this card's name
// only once per turn.
#include "families/hero.h"

namespace c10186633 {

// Registers two effects, one that trades a monster on the field for one of another name from the
// Deck, and one used from the Graveyard that returns cards to the Deck and then draws. Both target
// functions only test and declare; the cards are chosen at resolution, by running the same queries
// again on the board as it then stands.
constexpr Passcode id = 10186633;

static Query callable(const Call& call, Passcode returned) {
  return Own(call.tp, LOCATION_DECK).Where([returned, summonable = step::Summonable(call)](Card c) {
    return hero::IsElementalOrNeoSpacian(c) && !c.IsCode(returned) && summonable(c);
  });
}

// A monster qualifies only if callable finds a replacement for its current name. The zone count
// treats it as already gone, so a monster filling your last main zone still passes.
static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card m) {
    return hero::IsElementalOrNeoSpacian(m) && m.IsFaceup() && m.IsAbleToDeck() &&
           Duel::GetMZoneCount(call.tp, m) > 0 &&
           Duel::IsExistingMatchingCard(callable(call, m.GetCode()));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Card returned = step::SelectOne(call.tp, HINTMSG_TODECK, returnable(call));
  if (!returned) return;
  Duel::HintSelection(returned);
  // The name is read before the move because a name changed on the field may not last into the
  // Deck.
  Passcode code = returned.GetCode();
  // The Extra Deck counts as a successful return, since Fusion monsters go there; any other
  // destination ends the effect without a summon.
  if (Duel::SendtoDeck(returned, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !returned.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  Card called = step::SelectOne(call.tp, HINTMSG_SPSUMMON, callable(call, code));
  if (called) Duel::SpecialSummon(called, call.tp);
}

// A lone CARD_NEOS, or an Elemental HERO with a Neo-Spacian.
static Verdict neos_or_pair(const Group& chosen) {
  if (chosen.size() == 1) return chosen.GetFirst().IsCode(CARD_NEOS);
  if (chosen.size() != 2) return false;
  Card first = chosen[0], second = chosen[1];
  // Both orders are tried because selection order is free. Two Elemental HERO cards fail unless
  // one is also a Neo-Spacian.
  return (first.IsSetCard(SET_ELEMENTAL_HERO) && second.IsSetCard(SET_NEO_SPACIAN)) ||
         (second.IsSetCard(SET_ELEMENTAL_HERO) && first.IsSetCard(SET_NEO_SPACIAN));
}

static Group recyclable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && hero::IsElementalOrNeoSpacian(c) && c.IsAbleToDeck();
  }));
}

static Pick recycled() { return {.min = 1, .max = 2, .check = neos_or_pair}; }

static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) &&
           aux::CanSelectGroup(recyclable(call.tp), recycled());
  }
  // One is the smallest number returned; a pair moves two.
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  Pick pick = recycled();
  pick.hint = HINTMSG_TODECK;
  // Reusing the check here lets a lone CARD_NEOS end the choice below the maximum of two.
  pick.finish = neos_or_pair;
  Group chosen = aux::SelectUnselectGroup(call.tp, recyclable(call.tp), pick);
  if (chosen.empty()) return;
  Duel::HintSelection(chosen);
  int moved = Duel::SendtoDeck(chosen, SEQ_DECKSHUFFLE, REASON_EFFECT);
  // Read at once, before another operation replaces this group. The draw needs every chosen card
  // to arrive: if two are chosen and one moves, 1 != 2 and nothing is drawn.
  Group arrived = Duel::GetOperatedGroup();
  if (moved != chosen.size() ||
      arrived.IsExists([](Card c) { return !c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); })) {
    return;
  }
  Duel::ShuffleDeck(call.tp);
  // Separates the draw from the return, so the two are not simultaneous.
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 0})
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_NEOS},
          .listed_series = {SET_ELEMENTAL_HERO, SET_NEO_SPACIAN}};
}

}  // namespace c10186633
