// When a monster on your opponent's field activates its effect, in a turn in which your opponent
// Special Summoned: destroy that monster, and if you do, destroy the cards your opponent controls
// in the zones next to it.
#include "families/trap_hole.h"

namespace c10529441 {

constexpr Passcode id = 10529441;

static void record_summoners(const Call& call) {
  for (Player p : {PLAYER_0, PLAYER_1}) {
    if (call.eg.IsExists([p](Card c) { return c.IsSummonPlayer(p); })) {
      Duel::RegisterFlagEffect(p, id, RESET_PHASE | PHASE_END);
    }
  }
}

static bool condition(const Call& call) {
  Player opponent = call.Opponent();
  return Duel::HasFlagEffect(opponent, id) && call.re.IsMonsterEffect() &&
         Chain::IsTriggeringControler(call.ev, opponent) &&
         Chain::IsTriggeringLocation(call.ev, LOCATION_MZONE) &&
         call.re.GetHandler().IsRelateToEffect(call.re);
}

// The cards of the activating monster's controller next to it: the monsters to its left and right,
// a monster that shares its column with an Extra Monster Zone, and the Spell or Trap behind it.
static Group adjacent(Card monster, Player tp) {
  Group column = monster.GetColumnGroup();
  Player owner = monster.GetControler();
  int sequence = monster.GetSequence();
  bool in_extra = monster.IsInExtraMZone();
  return monster.GetColumnGroup(1, 1).Filter([=](Card c) {
    if (c.IsControler(tp)) return false;
    if (c.IsLocation(LOCATION_SZONE)) {
      return !in_extra && column.IsContains(c) && c.IsControler(owner);
    }
    if (!c.IsLocation(LOCATION_MZONE)) return false;
    if (in_extra || c.IsInExtraMZone()) return column.IsContains(c);
    return (c.GetSequence() == sequence - 1 || c.GetSequence() == sequence + 1) &&
           c.IsControler(owner);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card monster = call.re.GetHandler();
  Group destroyed = adjacent(monster, call.tp);
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         {.cards = destroyed + Group(monster), .count = destroyed.size() + 1});
  return true;
}

static void activate(const Call& call) {
  Card monster = call.re.GetHandler();
  if (!monster.IsRelateToEffect(call.re)) return;
  Group next = adjacent(monster, call.tp);
  if (Duel::Destroy(monster, REASON_EFFECT) > 0 && !next.empty()) {
    Duel::BreakEffect();
    Duel::Destroy(next, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_SPSUMMON_SUCCESS).SetOperation(record_summoners).RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10529441
