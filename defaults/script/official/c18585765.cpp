// If this card is Special Summoned: destroy the monsters that point to it, then the monsters that
// those destroyed monsters pointed to, and so on, as long as monsters are destroyed. You can only
// use this effect once per turn.
#include <utility>
#include <vector>

#include "card_script.h"

namespace c18585765 {

constexpr Passcode id = 18585765;

static Group pointing_to(Card c) {
  return Duel::GetMatchingGroup(
      Both(LOCATION_MZONE).Where([c](Card m) { return m.GetLinkedGroup().IsContains(c); }));
}

static bool destg(const Call& call) {
  Group pointing = pointing_to(call.Handler());
  if (call.IsProbe()) return !pointing.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(pointing));
  return true;
}

static void desop(const Call& call) {
  Card c = call.Handler();
  Group wave = pointing_to(c);
  bool first = true;
  while (!wave.empty()) {
    if (!first) Duel::BreakEffect();
    first = false;
    // Each member marks what it points to with its field ID of the moment.
    Group pointed;
    std::vector<std::pair<Card, int>> marks;
    for (Card member : wave) {
      int mark = member.GetFieldID();
      marks.emplace_back(member, mark);
      for (Card m : member.GetLinkedGroup()) {
        m.RegisterFlagEffect(mark, RESET_CHAIN);
        pointed.AddCard(m);
      }
    }
    Duel::Destroy(wave, REASON_EFFECT);
    Group destroyed = Duel::GetOperatedGroup();
    wave = pointed.Filter([&](Card m) {
      if (m == c) return false;
      for (auto [member, mark] : marks) {
        if (destroyed.IsContains(member) && m.GetFlagEffect(mark) > 0) return true;
      }
      return false;
    });
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18585765
