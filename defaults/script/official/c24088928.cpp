// From your hand or Graveyard: target 3 face-up cards in the Graveyards or banished, at least one
// of which mentions CARD_LIGHT_AND_DARKNESS_RITUAL; place them at the bottom of their owners'
// Decks in any order, then Special Summon this card. If this card is sent to the Graveyard: send 1
// Ritual Spell from your hand or Deck to the Graveyard; add 1 Ritual Monster that it mentions from
// your Deck to your hand. Each once per turn.
#include "card_script.h"

namespace c24088928 {

constexpr Passcode id = 24088928;

static Verdict rescon(const Group& picked) {
  return picked.IsExists([](Card c) { return c.ListsCode(CARD_LIGHT_AND_DARKNESS_RITUAL); });
}

static Group pool(const Call& call) {
  return Duel::GetTargetGroup(Both(LOCATION_GRAVE | LOCATION_REMOVED)
                                  .Where(aux::FaceupFilter(&Card::IsAbleToDeck))
                                  .Except(call.Handler()));
}

static bool sptg(const Call& call) {
  if (call.chkc) return false;
  Card c = call.Handler();
  Group cards = pool(call);
  if (call.IsProbe()) {
    return cards.size() >= 3 && aux::CanSelectGroup(cards, {.min = 3, .check = rescon}) &&
           step::HasRoom(call.tp) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Group picked =
      aux::SelectUnselectGroup(call.tp, cards, {.min = 3, .check = rescon, .hint = HINTMSG_TODECK});
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(picked, call.tp));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c, call.tp));
  return true;
}

static bool in_deck(Card c) { return c.IsLocation(LOCATION_DECK); }

static void spop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || Duel::SendtoDeck(targets, SEQ_DECKBOTTOM, REASON_EFFECT) == 0) return;
  if (!targets.IsExists([](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); }))
    return;
  auto [yours, theirs] = targets.Split([tp = call.tp](Card c) { return c.IsControler(tp); });
  int own_count = yours.Filter(in_deck).size();
  int their_count = theirs.Filter(in_deck).size();
  if (own_count >= 2) Duel::SortDeckbottom(call.tp, call.tp, own_count);
  if (their_count >= 2) Duel::SortDeckbottom(call.tp, call.Opponent(), their_count);
  Card c = step::RelatedSelf(call);
  if (c) Duel::SpecialSummon(c, call.tp);
}

static Filter thfilter(Card spell) {
  return [spell](Card c) {
    return c.IsRitualMonster() && spell.ListsCode(c.GetCode()) && c.IsAbleToHand();
  };
}

static Filter payable(Player tp) {
  return [tp](Card c) {
    return c.IsRitualSpell() && c.IsAbleToGraveAsCost() &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Where(thfilter(c)));
  };
}

static bool thcost(const Call& call) {
  Query spells = Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where(payable(call.tp));
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spells);
  Card spell = step::SelectOne(call.tp, HINTMSG_TOGRAVE, spells);
  Duel::SendtoGrave(spell, REASON_COST);
  call.e.SetLabelObject(spell);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card spell = call.e.GetLabelObject<Card>();
  if (!spell) return;
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(thfilter(spell)));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL}};
}

}  // namespace c24088928
