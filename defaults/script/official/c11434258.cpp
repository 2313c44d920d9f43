// Target 1 Link Monster your opponent controls or in their Graveyard: draw cards equal to its Link
// Rating, then place 2 cards from your hand on the bottom of the Deck in any order. You can
// activate only 1 card of this name per turn.
#include "card_script.h"
#include "families/draw_spells.h"

namespace c11434258 {

constexpr Passcode id = 11434258;

static Query targets(const Call& call) {
  Player tp = call.tp;
  return Opposing(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([tp](Card c) {
    return c.IsLinkMonster() && (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup()) &&
           Duel::IsPlayerCanDraw(tp, c.GetLink());
  });
}

static bool target(const Call& call) {
  if (call.chkc) return targets(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(targets(call));
  Card link = step::Target(call.tp, HINTMSG_TARGET, targets(call), 1)[0];
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, link.GetLink());
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(2, call.tp, LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  Player p = Duel::GetChainInfo().target_player;
  Card link = step::RelatedTarget(call);
  if (!link) return;
  int count = link.GetLink();
  if (Duel::Draw(p, count, REASON_EFFECT) != count) return;
  Group returnable = Duel::GetMatchingGroup(Own(p, LOCATION_HAND).Where(&Card::IsAbleToDeck));
  if (Duel::GetFieldGroupCount(p, LOCATION_HAND) <= 1 || returnable.empty()) return;
  Duel::BreakEffect();
  Group bottom = step::Select(p, HINTMSG_TODECK, returnable, 2);
  if (draw_spells::ToBottom(bottom) > 1) Duel::SortDeckbottom(p, p, 2);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11434258
