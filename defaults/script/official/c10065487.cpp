// Target 1 face-up Fusion Monster you control and 1 monster your opponent controls that was Special
// Summoned from the Extra Deck; shuffle both into the Deck. During the End Phase of this turn, each
// player can Special Summon 1 Fusion Monster that lists CARD_ALBAZ as material from their Extra
// Deck. You can only activate 1 card of this name per turn.
#include "families/branded.h"

namespace c10065487 {

constexpr Passcode id = 10065487;

static Query returnable(Player tp) {
  return Places(tp, LOCATION_MZONE, LOCATION_MZONE).Where([tp](Card c) {
    if (!c.IsAbleToDeck()) return false;
    if (c.IsControler(tp)) return c.IsFaceup() && c.IsFusionMonster();
    return c.IsSpecialSummoned() && c.IsSummonLocation(LOCATION_EXTRA);
  });
}

static bool target(const Call& call) {
  if (!step::TargetOneOnEachSide(call, CATEGORY_TODECK, HINTMSG_TODECK, returnable(call.tp))) {
    return false;
  }
  if (!call.IsProbe()) {
    Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                   CardsFrom(1, PLAYER_EITHER, LOCATION_EXTRA));
  }
  return true;
}

static Group summonable(Effect e) {
  return Duel::GetMatchingGroup(Both(LOCATION_EXTRA).Where([e](Card c) {
    Player owner = c.GetControler();
    return branded::ListsAlbazAsMaterial(c) && Duel::GetLocationCountFromEx(owner, {}, c) > 0 &&
           c.IsCanBeSpecialSummoned(e, owner);
  }));
}

static void endop(const Call& call) {
  Group monsters = summonable(call.e);
  Player turn = Duel::GetTurnPlayer();
  for (Player player : {turn, turn.Opponent()}) {
    Group own = monsters.Filter([player](Card c) { return c.IsControler(player); });
    if (own.empty() || !Duel::SelectYesNo(player, aux::Stringid(id, 1))) continue;
    Card monster = step::SelectOne(player, HINTMSG_SPSUMMON, own);
    Duel::SpecialSummonStep(monster, player);
  }
  Duel::SpecialSummonComplete();
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (!targets.empty()) Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition([](const Call& end) { return !summonable(end.e).empty(); })
      .SetOperation(endop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_ALBAZ}}; }

}  // namespace c10065487
