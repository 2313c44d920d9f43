// Target 1 face-up monster you control: it gains ATK equal to its DEF until the end of the turn. No
// other monster of yours can attack in the turn in which you activate this card.
#include "families/statistic_changes.h"

namespace c20501450 {

constexpr Passcode id = 20501450;

// How many different monsters of each player have declared an attack this turn.
struct Attackers {
  int count[2] = {};
};

// The label once this card itself, and not a copy of its effect, has chosen its target.
constexpr int kSworn = Cost::kCostMark + 1;

static void count_attacker(const Call& call) {
  Card attacker = call.eg.GetFirst();
  if (attacker.HasFlagEffect(id)) return;
  ++Duel::State<Attackers>().count[call.ep.Index()];
  attacker.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool target(const Call& call) {
  bool sworn = call.e.GetLabel() == (call.chkc ? kSworn : Cost::kCostMark);
  if (sworn && !call.chkc) call.e.SetLabel(call.IsProbe() ? 0 : kSworn);
  int attackers = sworn ? Duel::State<Attackers>().count[call.tp.Index()] : 0;
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([attackers](Card c) {
    return c.HasNonZeroDefense() && (attackers == 0 || c.HasFlagEffect(id));
  });
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return attackers < 2 && Duel::IsExistingTarget(monsters);
  Card tc = step::Target(call.tp, HINTMSG_FACEUP, monsters).GetFirst();
  if (sworn) {
    step::SwearOnlyAttacker(call, tc);
    aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1),
                            {.players = Side::Opponent});
  }
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call))
    statistic_changes::Change(call, tc, EFFECT_UPDATE_ATTACK, tc.GetDefense());
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::Mark)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_ATTACK_ANNOUNCE).SetOperation(count_attacker).RegisterFor(PLAYER_0);
    DuelWatcher(c, EVENT_ADJUST)
        .SetCountLimit(1)
        .SetOperation([] { Duel::State<Attackers>() = {}; })
        .RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20501450
