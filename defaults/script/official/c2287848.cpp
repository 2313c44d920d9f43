// You can activate a card of this name only once per turn. Discard 1 card, then target 1 Vendread
// card and 1 Ritual Spell in your Graveyard; Special Summon the first in Defense Position, and if
// you do, add the second to your hand. Once per turn by name (Quick Effect): you can banish this
// card from your Graveyard, then target 5 of your banished Zombie monsters; return them to the
// Deck, then draw 1 card.
#include "families/vendread.h"

namespace c2287848 {

constexpr Passcode id = 2287848;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([summonable = step::Summonable(call, kDefense)](Card c) {
        return vendread::Is(c) && summonable(c);
      });
}

static Query rituals(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsRitualSpell() && c.IsAbleToHand();
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingTarget(revived(call)) &&
           Duel::IsExistingTarget(rituals(call));
  }
  Group first = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Group second = step::Target(call.tp, HINTMSG_ATOHAND, rituals(call));
  call.e.SetLabelObject(first.GetFirst());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(first));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(second));
  return true;
}

static void spop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.size() != 2) return;
  Card summoned = call.e.GetLabelObject<Card>();
  if (Duel::SpecialSummon(summoned, call.tp, kDefense) == 0) return;
  Duel::SendtoHand(targets.RemoveCard(summoned), REASON_EFFECT);
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && vendread::IsZombie(c) && c.IsAbleToDeck();
  });
}

static bool drtg(const Call& call) {
  if (call.chkc) return returned(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsExistingTarget(returned(call), 5);
  }
  Group targets = step::Target(call.tp, HINTMSG_TODECK, returned(call), 5);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  Group targets = Duel::GetChainInfo(0).target_cards;
  if (targets.size() != 5 ||
      targets.IsExists([e = call.e](Card c) { return !c.IsRelateToEffect(e); })) {
    return;
  }
  if (step::ReturnToDeck(call.tp, targets) != 5) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard())
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VENDREAD}};
}

}  // namespace c2287848
