// Link Summon 1 Link monster. You can only activate 1 card with this name per turn.
#include "card_script.h"

namespace c12989604 {

// One Extra Deck query both gates activation in target and supplies the choices in activate, so
// the two steps share a single test.
constexpr Passcode id = 12989604;

static Query links(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([](Card c) { return c.IsLinkSummonable(); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(links(call.tp));
  // Only a count is declared, since the monster is not chosen until resolution.
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1});
  return true;
}

static void activate(const Call& call) {
  Card link = step::SelectOne(call.tp, HINTMSG_SPSUMMON, links(call.tp));
  // The board can change between activation and resolution, so the fresh query may yield no card;
  // nothing is summoned then.
  if (link) Duel::LinkSummon(call.tp, link);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12989604
