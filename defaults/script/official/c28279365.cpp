// Target 1 Link Monster on the field: return it to the Extra Deck. Then, if it was Link Summoned,
// you can Special Summon 1 of its materials from your Graveyard.
#include "card_script.h"

namespace c28279365 {

// Resolution records how the targeted Link Monster was summoned and from which materials, sends it
// away, then offers the activating player a revival from that recorded group.
constexpr Passcode id = 28279365;

static bool tefilter(Card c) { return c.IsLinkMonster() && c.IsAbleToExtra(); }

static bool target(const Call& call) {
  if (!step::TargetAndDeclare(call, CATEGORY_TOEXTRA, HINTMSG_TODECK,
                              Both(LOCATION_MZONE).Where(tefilter))) {
    return false;
  }
  // The summon is declared only as possible, because resolution can end without one.
  if (!call.IsProbe()) {
    Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
  }
  return true;
}

static Filter material_of(const Call& call, Card link) {
  return aux::NecroValleyFilter([e = call.e, tp = call.tp, link](Card c) {
    // Being in the Graveyard is not enough: the card must have been used as Link Material for this
    // very monster, so one spent on another fails.
    return c.IsControler(tp) && c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_MATERIAL) &&
           c.IsReason(REASON_LINK) && c.GetReasonCard() == link && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  // Materials, count and summon type are read before the send, so later checks use what held on
  // the field.
  Group materials = tc.GetMaterial().Clone();
  int count = materials.size();
  SummonType type = tc.GetSummonType();
  // Room is tested after the send, so a zone the target vacated can count. The whole mask is
  // compared because sharing some bits is not enough.
  if (Duel::SendtoDeck(tc, SEQ_DECKTOP, REASON_EFFECT) == 0 ||
      (type & SUMMON_TYPE_LINK) != SUMMON_TYPE_LINK || count == 0 ||
      !tc.IsLocation(LOCATION_EXTRA) || !step::HasRoom(call.tp)) {
    return;
  }
  Filter summonable = material_of(call, tc);
  if (!materials.IsExists(summonable) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_SPSUMMON);
  Card material = materials.FilterSelect(call.tp, summonable).GetFirst();
  if (!material) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(material, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28279365
