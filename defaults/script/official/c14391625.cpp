// This card's name becomes CARD_VISAS_STARFROST while on the field or in the Graveyard. You can
// target any number of face-up Visas monsters you control, have banished or have in your
// Graveyard; shuffle them into the Deck, and if you do, Special Summon this card from your hand,
// then it gains 400 ATK for each different name among the cards shuffled into the Deck. You can
// use this effect of this card's name only once per turn. This card can be treated as a non-Tuner
// for a Synchro Summon.
#include "card_script.h"

namespace c14391625 {

constexpr Passcode id = 14391625;

static bool returnable(Card c) { return c.IsFaceup() && c.IsMonster() && c.IsSetCard(SET_VISAS); }

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_REMOVED | LOCATION_GRAVE)
      .Where([tp = call.tp](Card c) {
        return returnable(c) && c.IsAbleToDeck() && Duel::GetMZoneCount(tp, c) > 0;
      });
}

static bool sptg(const Call& call) {
  if (call.chkc) return returned(call).Matches(call.chkc);
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsCanBeSpecialSummoned(call.e, call.tp) && Duel::IsExistingTarget(returned(call));
  }
  int most = Duel::GetTargetCount(returned(call));
  Group targets = step::Target(call.tp, HINTMSG_TODECK, returned(call), 1, most);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  return true;
}

static void spop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e).Filter(returnable);
  if (targets.empty() || Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  Group counted = Duel::GetOperatedGroup().Filter(
      [](Card card) { return card.IsLocation(LOCATION_DECK | LOCATION_EXTRA); });
  if (counted.empty()) return;
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || Duel::SpecialSummon(c, call.tp) == 0) return;
  c.UpdateAttack(400 * counted.GetClassCount(&Card::GetCode));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_GRAVE)
      .SetValue(CARD_VISAS_STARFROST)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_NONTUNER).WhileIn(LOCATION_MZONE).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_VISAS_STARFROST},
          .listed_series = {SET_VISAS}};
}

}  // namespace c14391625
